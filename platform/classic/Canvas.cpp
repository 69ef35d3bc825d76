/*
 * Lets Cairo draw straight into bitmap memory: a surface borrows the pixels without copying them,
 * and a context on that surface maps drawing coordinates through a given matrix.
 */
#include "platform/classic/Canvas.hpp"

namespace platform::classic {

Surface surfaceOver(const Bitmap& bitmap) {
    // Cairo has no read-only surface; it writes only to the one a Canvas targets.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(bitmap.pixels().data()));
    const int stride = bitmap.width() * static_cast<int>(sizeof(Pixel));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(), stride),
            cairo_surface_destroy};
}

// The context takes its own reference to the surface, so the temporary handle may be released
// here.
Canvas::Canvas(Bitmap& target, const Matrix& toPixels)
    : _context(cairo_create(surfaceOver(target).get()), cairo_destroy) {
    const cairo_matrix_t matrix{toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.tx, toPixels.ty};
    cairo_set_matrix(*this, &matrix);
}

void Canvas::setColour(std::uint32_t colour, double alpha) const {
    // 0xFF8000 gives 1, 128 / 255 (about 0.5) and 0.
    const auto channel = [colour](int shift) { return ((colour >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(*this, channel(16), channel(8), channel(0), alpha);
}

} // namespace platform::classic
