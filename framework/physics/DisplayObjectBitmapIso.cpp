/*
 * Answers whether a point lies on a drawing by looking it up in a bitmap made once, at
 * construction.
 */
#include "framework/physics/DisplayObjectBitmapIso.hpp"

#include "framework/utils/BitmapUtils.hpp"
#include "platform/classic/BitmapObject.hpp"

namespace com::pellbrook::physics {

// The members are initialised in the order of their declaration, so `displayObject` is ready for
// the other two. The drawing must not be null.
DisplayObjectBitmapIso::DisplayObjectBitmapIso(std::shared_ptr<const classic::DisplayObject> drawing)
    : displayObject(std::move(drawing)),
      bounds(displayObject->bounds()),
      _raster(utils::BitmapUtils::drawDOToBmp(*displayObject)) {}

double DisplayObjectBitmapIso::iso(double x, double y) const {
    const Bitmap& pixels = _raster->bitmap();
    const Point at = Point{x, y} - _raster->position();
    const bool onRaster = at.x >= 0 && at.x < pixels.width() && at.y >= 0 && at.y < pixels.height();
    // The range test comes first, so no pixel outside the bitmap is read. The top byte is the
    // opacity.
    return onRaster && pixels.at(static_cast<int>(at.x), static_cast<int>(at.y)) >> 24 != 0 ? -1 : 1;
}

} // namespace com::pellbrook::physics
