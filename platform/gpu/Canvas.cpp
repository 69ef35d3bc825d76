#include "platform/gpu/Canvas.hpp"

#include "platform/gpu/CairoPixels.hpp"
#include "platform/gpu/Painter.hpp"
#include "platform/gpu/Surface.hpp"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace platform::gpu {
namespace {

/// Enough for a circle as large as the screen to look round.
constexpr int CIRCLE_CORNERS = 96;

/// Positive when the corners run clockwise on the screen.
double signedArea(std::span<const Point> corners) {
    double twice = 0;
    Point previous = corners.back();
    for (const Point corner : corners) {
        twice += previous.cross(corner);
        previous = corner;
    }
    return twice / 2;
}

bool holds(std::span<const Point> clockwise, Point point) {
    Point previous = clockwise.back();
    for (const Point corner : clockwise) {
        if ((corner - previous).cross(point - previous) < 0) {
            return false;
        }
        previous = corner;
    }
    return true;
}

void addOutline(cairo_t* cairo, std::span<const Point> corners, const Matrix& matrix) {
    cairo_new_sub_path(cairo);
    for (const Point corner : corners) {
        const Point pixel = matrix.apply(corner);
        cairo_line_to(cairo, pixel.x, pixel.y);
    }
    cairo_close_path(cairo);
}

void fill(cairo_t* cairo, std::uint32_t rgb, double alpha) {
    const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
    cairo_fill(cairo);
}

/// Visits the squares of a picture that are not wholly transparent; the others need no blending.
template <typename Visit>
void forEachUsedTile(std::span<const Pixel> pixels, int width, Visit visit) {
    constexpr int SIDE = 64;
    const int height = static_cast<int>(pixels.size()) / width;
    for (int top = 0; top < height; top += SIDE) {
        for (int left = 0; left < width; left += SIDE) {
            const int right = std::min(left + SIDE, width);
            const int bottom = std::min(top + SIDE, height);
            Pixel bits = 0;
            for (int y = top; y < bottom && bits == 0; ++y) {
                const Pixel* row = &pixels[static_cast<std::size_t>(y) * width];
                bits = std::reduce(row + left, row + right, bits, std::bit_or{});
            }
            if (bits != 0) {
                visit(Rect::fromEdges(left, top, right, bottom));
            }
        }
    }
}

} // namespace

void Canvas::beginFill(std::uint32_t rgb, double alpha) {
    _fillColour = rgb;
    _fillAlpha = alpha;
}

void Canvas::drawRectangle(const Rect& rect) {
    drawPolygon(std::array{rect.topLeft(), Point{rect.right(), rect.y}, Point{rect.right(), rect.bottom()},
                           Point{rect.x, rect.bottom()}});
}

void Canvas::drawCircle(Point centre, double radius) {
    std::array<Point, CIRCLE_CORNERS> corners;
    for (int corner = 0; corner < CIRCLE_CORNERS; ++corner) {
        corners[corner] = centre + Point::polar(radius, 2 * std::numbers::pi * corner / CIRCLE_CORNERS);
    }
    drawPolygon(corners);
}

void Canvas::drawPolygon(std::span<const Point> corners) {
    if (corners.size() < 3) {
        return;
    }
    _shapes.push_back({{corners.begin(), corners.end()}, _fillColour, _fillAlpha});
    // With all outlines running one way, overlapping shapes fill as their union.
    if (signedArea(corners) < 0) {
        std::ranges::reverse(_shapes.back().corners);
    }
}

Rect Canvas::boundsAfter(const Matrix& matrix) const {
    Point low = matrix.apply(_shapes.empty() ? Point{} : _shapes.front().corners.front());
    Point high = low;
    for (const Shape& shape : _shapes) {
        for (const Point corner : shape.corners) {
            const Point point = matrix.apply(corner);
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return Rect::fromEdges(low.x, low.y, high.x, high.y);
}

void Canvas::paint(Painter& painter, const Matrix& matrix, double alpha) {
    rasterise(painter, matrix, painter.visiblePart(boundsAfter(matrix)), std::nullopt, alpha);
}

void Canvas::paintAround(Painter& painter, const Matrix& matrix, Pixel colour) {
    rasterise(painter, matrix, painter.clip(), colour, 1);
}

void Canvas::rasterise(Painter& painter, const Matrix& matrix, const Rect& area, std::optional<Pixel> around,
                       double alpha) {
    if (area.isEmpty()) {
        return;
    }
    _pixels.assign(static_cast<std::size_t>(area.width * area.height), around.value_or(0));
    const CairoContext cairo = drawInto(_pixels, static_cast<int>(area.width), static_cast<int>(area.height));
    cairo_set_operator(cairo.get(), around ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    const Matrix toPixels = matrix.then(Matrix::translation(-area.x, -area.y));
    for (auto shape = _shapes.begin(); shape != _shapes.end(); ++shape) {
        addOutline(cairo.get(), shape->corners, toPixels);
        const auto next = shape + 1;
        if (next == _shapes.end() || next->colour != shape->colour || next->alpha != shape->alpha) {
            fill(cairo.get(), shape->colour, shape->alpha);
        }
    }

    const Painter::Layer layer(painter);
    layer.surface().write(area, _pixels);
    forEachUsedTile(_pixels, static_cast<int>(area.width), [&](const Rect& tile) {
        painter.drawLayer({&layer.surface()}, tile.translated(area.topLeft()), WHITE, alpha);
    });
}

bool Canvas::covers(Point local) const {
    return std::ranges::any_of(_shapes, [local](const Shape& shape) { return holds(shape.corners, local); });
}

} // namespace platform::gpu
