#pragma once

#include "platform/classic/DisplayObject.hpp"
#include "platform/core/Bitmap.hpp"

namespace platform::classic {

/// Shows a bitmap, smoothed, at one pixel per unit with its top left at the origin.
class BitmapObject : public DisplayObject {
public:
    explicit BitmapObject(Bitmap bitmap) : BitmapObject(std::make_shared<const Bitmap>(std::move(bitmap))) {}
    /// For pixels that several objects show; they get the same content key.
    explicit BitmapObject(std::shared_ptr<const Bitmap> bitmap) { show(std::move(bitmap)); }

    [[nodiscard]] const Bitmap& bitmap() const { return *_bitmap; }
    void setBitmap(Bitmap bitmap) { show(std::make_shared<const Bitmap>(std::move(bitmap))); }

    [[nodiscard]] Rect contentBounds() const override;
    void paint(Bitmap& target, const Matrix& toPixels) const override;

private:
    void show(std::shared_ptr<const Bitmap> bitmap);

    std::shared_ptr<const Bitmap> _bitmap;
};

} // namespace platform::classic
