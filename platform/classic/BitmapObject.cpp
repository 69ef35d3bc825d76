#include "platform/classic/BitmapObject.hpp"

#include "platform/classic/Canvas.hpp"

namespace platform::classic {

void BitmapObject::show(std::shared_ptr<const Bitmap> bitmap) {
    _bitmap = std::move(bitmap);
    setContentKey('@' + std::to_string(reinterpret_cast<std::uintptr_t>(_bitmap.get())));
    invalidate();
}

Rect BitmapObject::contentBounds() const {
    return {0, 0, static_cast<double>(_bitmap->width()), static_cast<double>(_bitmap->height())};
}

void BitmapObject::paint(Bitmap& target, const Matrix& toPixels) const {
    const Canvas canvas(target, toPixels);
    cairo_set_source_surface(canvas, surfaceOver(*_bitmap).get(), 0, 0);
    // Without padding, a stretched bitmap fades out towards its edges.
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas, 0, 0, _bitmap->width(), _bitmap->height());
    cairo_fill(canvas);
}

} // namespace platform::classic
