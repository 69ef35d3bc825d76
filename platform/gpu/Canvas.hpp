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

    /// Of what `paintAround` draws, from the top left: a run of bare tiles, or a tile that an edge runs through.
    struct Piece {
        Rect area;
        std::size_t firstShape = 0; ///< In `_chosen`: those that reach into an edge's tile.
        std::size_t shapeCount = 0; ///< None for a bare run.
        std::size_t firstPixel = 0; ///< Of an edge's picture, in `_pixels`.
    };

    void findPiecesAround(const Rect& area, const Matrix& toLocal);
    /// For a part, adds the shapes that may reach into the tile to `_chosen`.
    [[nodiscard]] Share chooseShapesIn(const Rect& tile, const Matrix& toLocal);
    /// Into the pixels of `area`. With `around`, the picture is of that colour, with the shapes cut out of it.
    static void rasterise(std::span<const Shape* const> shapes, const Matrix& matrix, const Rect& area,
                          std::optional<Pixel> around, std::span<Pixel> pixels);

    std::vector<Shape> _shapes;
    // Kept from frame to frame for their capacity.
    std::vector<const Shape*> _chosen;
    std::vector<Piece> _pieces;
    std::vector<std::size_t> _edges; ///< Those of `_pieces` that an edge runs through.
    std::vector<Pixel> _pixels;
    std::uint32_t _fillColour = WHITE;
    double _fillAlpha = 1;
};

} // namespace platform::gpu
