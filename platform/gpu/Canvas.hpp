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

    /// How much of a tile the shapes fill.
    enum class Share { None, Part, All };

    /// For a part, chooses the shapes that may reach into the tile.
    [[nodiscard]] Share chooseShapesIn(const Rect& tile, const Matrix& toLocal);
    /// With `around`, the picture is of that colour, with the shapes cut out of it.
    [[nodiscard]] std::span<const Pixel> rasteriseChosen(const Matrix& matrix, const Rect& area,
                                                         std::optional<Pixel> around);

    std::vector<Shape> _shapes;
    std::vector<const Shape*> _chosen;
    // Kept from frame to frame for their capacity.
    std::vector<Pixel> _pixels;
    std::vector<Point> _outline;
    std::vector<Point> _spareOutline;
    std::uint32_t _fillColour = WHITE;
    double _fillAlpha = 1;
};

} // namespace platform::gpu
