#pragma once

#include "platform/classic/DisplayObject.hpp"
#include "platform/core/Bitmap.hpp"

namespace platform::classic {

/// Shows a bitmap, smoothed, at one pixel per unit with its top left at the origin.
class BitmapObject : public DisplayObject {
public:
    explicit BitmapObject(Bitmap bitmap) : BitmapObject(std::make_shared<const Bitmap>(std::move(bitmap))) {}
    /// For pixels that several objects show.
    explicit BitmapObject(std::shared_ptr<const Bitmap> bitmap) : _bitmap(std::move(bitmap)) {}

    [[nodiscard]] const Bitmap& bitmap() const { return *_bitmap; }
    void setBitmap(Bitmap bitmap);

    [[nodiscard]] Rect contentBounds() const override;
    void paint(Bitmap& target, const Matrix& toPixels) const override;

private:
    std::shared_ptr<const Bitmap> _bitmap;
};

} // namespace platform::classic
