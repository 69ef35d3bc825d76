#include "platform/classic/BitmapObject.hpp"

#include "platform/classic/Canvas.hpp"

#include <cmath>

namespace platform::classic {
namespace {

/// Down to this size, a bitmap is sampled between its four nearest pixels. Cairo's finer filter takes every pixel into
/// account, which made painting the loading clip take several milliseconds a frame; it is kept for smaller sizes, where
/// the nearest four would skip pixels.
constexpr double LEAST_BILINEAR_SCALE = 0.5;

bool mayBeSampledBilinearly(const Matrix& toPixels) {
    return std::min(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)) >= LEAST_BILINEAR_SCALE;
}

} // namespace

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
    if (mayBeSampledBilinearly(toPixels)) {
        cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    }
    cairo_rectangle(canvas, 0, 0, _bitmap->width(), _bitmap->height());
    cairo_fill(canvas);
}

} // namespace platform::classic
