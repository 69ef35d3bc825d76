#pragma once

#include "framework/Prelude.hpp"
#include "platform/classic/BitmapObject.hpp"

namespace com::pellbrook::utils {

/// Rasterises objects of the classic display list.
class BitmapUtils {
public:
    /// The object's own bounds, a pixel to the unit, on transparency.
    [[nodiscard]] static Bitmap drawDO(const classic::DisplayObject& object,
                                       const classic::ColourTransform& colour = {});

    /// A bitmap object that looks like the object at `scale`, with `quality` times as many pixels each way.
    [[nodiscard]] static std::shared_ptr<classic::BitmapObject>
    drawDOToBmp(const classic::DisplayObject& object, double scale = 1, double quality = 1,
                const classic::ColourTransform& colour = {});

    /// Crops the bitmap to its visible pixels, which stay where they were. One without any is left alone.
    static void trim(classic::BitmapObject& bitmapObject);

    /// Gives the object a 3D transform, or takes it away without moving the object.
    static void cache3D(classic::DisplayObject& object) { object.setZ(0); }
    static void uncache3D(classic::DisplayObject& object) { object.remove3DTransform(); }
};

} // namespace com::pellbrook::utils
