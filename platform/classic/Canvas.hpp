#pragma once

/// Private to this module: Cairo over our bitmaps, whose pixels are laid out as Cairo's are.

#include "platform/core/Bitmap.hpp"
#include "platform/core/Geometry.hpp"

#include <cairo.h>

#include <memory>

namespace platform::classic {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A view of the bitmap, which must outlive it.
[[nodiscard]] Surface surfaceOver(const Bitmap& bitmap);

/// A Cairo context that draws into a bitmap through a matrix.
class Canvas {
public:
    Canvas(Bitmap& target, const Matrix& toPixels);

    operator cairo_t*() const { return _context.get(); }

    /// `colour` is 0xRRGGBB.
    void setColour(std::uint32_t colour, double alpha = 1) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

} // namespace platform::classic
