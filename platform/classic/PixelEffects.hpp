#pragma once

/// Private to this module: what is done to a finished drawing.

#include "platform/classic/ColourTransform.hpp"
#include "platform/classic/Filter.hpp"
#include "platform/core/Bitmap.hpp"
#include "platform/core/Geometry.hpp"

namespace platform::classic {

/// Fully transparent pixels stay as they are.
void applyColourTransform(Bitmap& bitmap, const ColourTransform& transform);

/// `pixelsPerUnit` is the scale, on each axis, at which the filtered object was drawn.
void applyFilter(Bitmap& bitmap, const Filter& filter, Point pixelsPerUnit);

/// Blends `source` over `target`, inside which it must lie wholly, with its top left at (x, y).
void blendOver(Bitmap& target, const Bitmap& source, int x, int y);

} // namespace platform::classic
