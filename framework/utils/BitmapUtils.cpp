/*
 * Draws classic display objects into bitmaps and crops them. Both drawing methods share one helper
 * that sizes the bitmap from the object's bounds, so they differ in resolution and in what they
 * hand back.
 */
#include "framework/utils/BitmapUtils.hpp"

#include "framework/maths/MatrixUtils.hpp"
#include "platform/classic/Drawing.hpp"

namespace com::pellbrook::utils {
namespace {

Bitmap rasterise(const classic::DisplayObject& object, double pixelsPerUnit, const classic::ColourTransform& colour) {
    const Rect bounds = object.bounds();
    // Bounds need not start at the origin: a corner at (-5, -5) has to land on pixel (0, 0), or
    // that part would fall outside the bitmap.
    Matrix toPixels = Matrix::translation(-bounds.x, -bounds.y);
    maths::MatrixUtils::scale(toPixels, pixelsPerUnit, pixelsPerUnit);
    Bitmap bitmap(static_cast<int>(bounds.width * pixelsPerUnit), static_cast<int>(bounds.height * pixelsPerUnit));
    classic::draw(bitmap, object, toPixels, colour);
    return bitmap;
}

} // namespace

Bitmap BitmapUtils::drawDO(const classic::DisplayObject& object, const classic::ColourTransform& colour) {
    return rasterise(object, 1, colour);
}

std::shared_ptr<classic::BitmapObject> BitmapUtils::drawDOToBmp(const classic::DisplayObject& object, double scale,
                                                                double quality,
                                                                const classic::ColourTransform& colour) {
    // Bounds of 100 by 50 at (10, 20), with scale 2 and quality 2, give 400 by 200 pixels, placed
    // at (20, 40) and shown at 0.5, so 200 by 100 units.
    auto picture = std::make_shared<classic::BitmapObject>(rasterise(object, scale * quality, colour));
    picture->setPosition(object.bounds().topLeft() * scale);
    picture->setScale(1 / quality);
    return picture;
}

void BitmapUtils::trim(classic::BitmapObject& bitmapObject) {
    const Rect visible = classic::visibleBounds(bitmapObject.bitmap());
    if (visible.isEmpty()) {
        return;
    }
    // The matrix still belongs to the uncropped bitmap here, so it tells where the first visible
    // pixel lies in the parent.
    bitmapObject.setPosition(bitmapObject.matrix().apply(visible.topLeft()));
    bitmapObject.setBitmap(bitmapObject.bitmap().cropped(static_cast<int>(visible.x), static_cast<int>(visible.y),
                                                         static_cast<int>(visible.width),
                                                         static_cast<int>(visible.height)));
}

} // namespace com::pellbrook::utils
