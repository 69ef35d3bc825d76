#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/gpu/DisplayObject.hpp"
#include "platform/gpu/Quad.hpp"

#include <span>
#include <vector>

namespace platform::gpu {

/// Filled vector shapes that stay sharp at any scale. They are rasterised for every frame: use it for a mask or two.
class Canvas : public DisplayObject {
public:
    /// The colour (0xRRGGBB) and alpha of the shapes drawn from now on; at first opaque white.
    void beginFill(std::uint32_t rgb, double alpha = 1);

    void drawRectangle(const Rect& rect);
    void drawCircle(Point centre, double radius);
    /// The corners of a convex polygon, in either direction.
    void drawPolygon(std::span<const Point> corners);
    void clear() { _shapes.clear(); }

    [[nodiscard]] Rect boundsAfter(const Matrix& matrix) const override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;
    /// The opposite of `paint`: covers all that the painter may draw to with a colour, except where the shapes are.
    void paintAround(Painter& painter, const Matrix& matrix, Pixel colour);

protected:
    [[nodiscard]] bool covers(Point local) const override;

private:
    struct Shape {
        std::vector<Point> corners;
        std::uint32_t colour;
        double alpha;
    };

    /// Draws `area` with the shapes on transparency or, given `around`, cut out of that colour.
    void rasterise(Painter& painter, const Matrix& matrix, const Rect& area, std::optional<Pixel> around, double alpha);

    std::vector<Shape> _shapes;
    std::vector<Pixel> _pixels; ///< Kept from frame to frame for its capacity.
    std::uint32_t _fillColour = WHITE;
    double _fillAlpha = 1;
};

} // namespace platform::gpu
