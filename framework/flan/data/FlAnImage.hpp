#pragma once

#include "framework/Prelude.hpp"
#include "platform/core/Bitmap.hpp"

namespace com::pellbrook::flan {

/// One numbered image that the exporter drew for a clip.
struct FlAnImage {
    /// The index in the image library, by which layers name it.
    int libraryID = 0;
    /// The first drawing, at the export scale. Objects whose first drawings are equal share the image.
    Bitmap raw;
    /// The drawing at the largest scale of use: the one that is saved.
    Bitmap image;
    /// Of the path that first drew it.
    double quality = 1;
    /// The area that `image` covers, in the drawn object's own units.
    Rect bounds;
    /// The largest scales of use, after the size cap.
    double maxScaleX = 0;
    double maxScaleY = 0;
    /// True when a path with the rotation option uses it.
    bool angleOptimised = false;
};

} // namespace com::pellbrook::flan
