/*
 * Collects filled polygons and paints them in one of two ways: as they are, or as holes in a
 * colour that covers the rest of the clip. Both choose shapes into `_chosen`, have `rasterise`
 * draw them with Cairo into `_pixels`, and pass the result to the painter through a layer. The two
 * buffers are reused, and `_chosen` points into `_shapes`, so each painting fills them afresh. The
 * tests for what lies inside a shape rely on convex outlines that run clockwise.
 */
#include "platform/gpu/Canvas.hpp"

#include "platform/core/Background.hpp"
#include "platform/gpu/CairoPixels.hpp"
#include "platform/gpu/ConvexClip.hpp"
#include "platform/gpu/Painter.hpp"
#include "platform/gpu/Surface.hpp"
#include "platform/gpu/Texture.hpp"

#include <algorithm>
#include <numbers>

namespace platform::gpu {
namespace {

/// Enough for a circle as large as the screen to look round.
constexpr int CIRCLE_CORNERS = 96;
constexpr double TILE_SIDE = 64;

/// Positive when the corners run clockwise on the screen.
double signedArea(std::span<const Point> corners) {
    // The square (0,0), (1,0), (1,1), (0,1) adds up to 2, an area of 1. There must be at least one
    // corner.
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
        // A point exactly on an edge gives 0 and counts as inside. For the edge from (0,0) to
        // (10,0), the point (5,3) gives 30.
        if ((corner - previous).cross(point - previous) < 0) {
            return false;
        }
        previous = corner;
    }
    return true;
}

void addOutline(cairo_t* cairo, std::span<const Point> corners) {
    // Without this, the first line would start from where the previous outline closed.
    cairo_new_sub_path(cairo);
    for (const Point corner : corners) {
        cairo_line_to(cairo, corner.x, corner.y);
    }
    cairo_close_path(cairo);
}

/// Keeps the part of a convex polygon within a box. Cairo's time grows with every edge that it is given, however far
/// off, so a large circle over a small tile is far cheaper cut first. `spare` is room to work.
void keepWithin(std::vector<Point>& polygon, std::vector<Point>& spare, const Rect& box) {
    const auto between = [](Point from, Point to, double share) { return from + (to - from) * share; };
    const auto cut = [&](double Point::*axis, double edge, bool keepsBelow) {
        spare.clear();
        clipAt(std::span<const Point>(polygon), axis, edge, keepsBelow, between,
               [&spare](Point corner) { spare.push_back(corner); });
        // Each cut works on what the last one left, which may be no corners at all.
        polygon.swap(spare);
    };
    cut(&Point::x, box.x, false);
    cut(&Point::x, box.right(), true);
    cut(&Point::y, box.y, false);
    cut(&Point::y, box.bottom(), true);
}

void fill(cairo_t* cairo, std::uint32_t rgb, double alpha) {
    const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
    // Filling also clears the path, so the next outlines start a new one.
    cairo_fill(cairo);
}

/// Whether one side of the shape has all the points beyond it.
bool shutsOut(std::span<const Point> clockwise, std::span<const Point> points) {
    // May miss a tile that lies diagonally off a corner, with no single side between them. Such a
    // tile is merely rasterised for nothing.
    Point previous = clockwise.back();
    for (const Point corner : clockwise) {
        if (std::ranges::all_of(points, [&](Point point) { return (corner - previous).cross(point - previous) < 0; })) {
            return true;
        }
        previous = corner;
    }
    return false;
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
    // At a radius of 500, the straight sides run at most about 0.27 inside the true circle.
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
    // Starts from a real corner, so that the origin does not stretch the bounds. Every shape has
    // at least three corners, as `drawPolygon` ignores fewer.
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
    const Rect area = painter.visiblePart(boundsAfter(matrix));
    if (area.isEmpty()) {
        return;
    }
    const Painter::Layer layer(painter);
    _chosen.resize(_shapes.size());
    std::ranges::transform(_shapes, _chosen.begin(), [](const Shape& shape) { return &shape; });
    _pixels.resize(static_cast<std::size_t>(area.width * area.height));
    rasterise(_chosen, matrix, area, std::nullopt, _pixels);
    layer.surface().write(area, _pixels);
    // The alpha applies to the finished layer, so overlapping shapes do not show through each
    // other because of it.
    painter.drawLayer({&layer.surface()}, area, WHITE, alpha);
}

// Only the tiles that an edge runs through need rasterising, and they are few. They are rasterised side by side, as
// the driver waits for the frame meanwhile.
void Canvas::paintAround(Painter& painter, const Matrix& matrix, Pixel colour) {
    findPiecesAround(painter.clip(), matrix.inverse().value_or(Matrix{}));
    // Pieces keep offsets, as `_pixels` gets its size only once all of them are found. The ranges
    // do not overlap, so the tiles can be written at the same time.
    const auto pixelsOf = [this](const Piece& piece) {
        return std::span(_pixels).subspan(piece.firstPixel,
                                          static_cast<std::size_t>(piece.area.width * piece.area.height));
    };
    Background::share(_edges.size(), [&](std::size_t index) {
        const Piece& edge = _pieces[_edges[index]];
        rasterise(std::span(_chosen).subspan(edge.firstShape, edge.shapeCount), matrix, edge.area, colour,
                  pixelsOf(edge));
    });

    const TexturePtr paint = Texture::fromColour(colour);
    const Painter::Layer layer(painter);
    for (const Piece& piece : _pieces) {
        const Rect& area = piece.area;
        // No shapes means a bare stretch, for which a plain quad of the colour is enough.
        if (piece.shapeCount == 0) {
            painter.drawQuad(*paint, {area.width, 0, 0, area.height, area.x, area.y}, {});
        } else {
            layer.surface().write(area, pixelsOf(piece));
            painter.drawLayer({&layer.surface()}, area);
        }
    }
}

void Canvas::findPiecesAround(const Rect& area, const Matrix& toLocal) {
    _pieces.clear();
    _edges.clear();
    _chosen.clear();
    std::size_t pixels = 0;
    // The last row and column are cut to the area: a width of 150 gives tiles of 64, 64 and 22.
    for (int row = 0; row * TILE_SIDE < area.height; ++row) {
        // Joins neighbouring bare tiles of a row into one quad. It has to end at the first tile of
        // another kind, or the union would reach across it.
        Rect bare;
        const auto endBare = [&] {
            if (!bare.isEmpty()) {
                _pieces.push_back({bare});
            }
            bare = {};
        };
        for (int column = 0; column * TILE_SIDE < area.width; ++column) {
            const Rect tile =
                Rect{area.x + column * TILE_SIDE, area.y + row * TILE_SIDE, TILE_SIDE, TILE_SIDE}.intersected(area);
            const std::size_t firstShape = _chosen.size();
            const Share share = chooseShapesIn(tile, toLocal);
            if (share == Share::None) {
                bare = bare.united(tile);
                continue;
            }
            endBare();
            // A tile wholly inside an opaque shape gets no piece, so nothing is painted there.
            if (share == Share::Part) {
                _edges.push_back(_pieces.size());
                // `pixels` is where this tile's own range starts: after one full tile, the next
                // begins at 64 * 64 = 4096.
                _pieces.push_back({tile, firstShape, _chosen.size() - firstShape, pixels});
                pixels += static_cast<std::size_t>(tile.width * tile.height);
            }
        }
        endBare();
    }
    _pixels.resize(pixels);
}

Canvas::Share Canvas::chooseShapesIn(const Rect& tile, const Matrix& toLocal) {
    // The tile is taken into the shapes' own coordinates, which spares transforming every shape
    // for every tile. The corners are tested as a set, so their order is free.
    const std::array corners{toLocal.apply(tile.topLeft()), toLocal.apply(Point{tile.right(), tile.y}),
                             toLocal.apply(Point{tile.x, tile.bottom()}),
                             toLocal.apply(Point{tile.right(), tile.bottom()})};
    const std::size_t first = _chosen.size();
    for (const Shape& shape : _shapes) {
        if (shutsOut(shape.corners, corners)) {
            continue;
        }
        // A convex shape that holds all four corners holds the whole tile. The alpha matters
        // because a translucent shape takes away only part of the colour, so its tile must still
        // be rasterised.
        if (shape.alpha >= 1 && std::ranges::all_of(corners, [&shape](Point at) { return holds(shape.corners, at); })) {
            // Takes back the shapes already chosen for this tile, as it will not be drawn.
            _chosen.resize(first);
            return Share::All;
        }
        _chosen.push_back(&shape);
    }
    return _chosen.size() == first ? Share::None : Share::Part;
}

void Canvas::rasterise(std::span<const Shape* const> shapes, const Matrix& matrix, const Rect& area,
                       std::optional<Pixel> around, std::span<Pixel> pixels) {
    std::ranges::fill(pixels, around.value_or(0));
    const CairoContext cairo = drawInto(pixels, static_cast<int>(area.width), static_cast<int>(area.height));
    // With DEST_OUT the shapes take away what is there in proportion to their alpha, and their
    // colour plays no part: an alpha of 0.5 leaves half of `around`.
    cairo_set_operator(cairo.get(), around ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    // Moves the area's top left corner to pixel (0,0).
    const Matrix toPixels = matrix.then(Matrix::translation(-area.x, -area.y));
    // A pixel's worth beyond the edges, so that cutting cannot change what the pixels along them show.
    const Rect within{-1, -1, area.width + 2, area.height + 2};
    std::vector<Point> outline;
    std::vector<Point> spare;
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const Shape& shape = *shapes[index];
        outline.resize(shape.corners.size());
        std::ranges::transform(shape.corners, outline.begin(), [&toPixels](Point at) { return toPixels.apply(at); });
        keepWithin(outline, spare, within);
        // A shape that lies outside the area may have been cut down to nothing.
        if (outline.size() >= 3) {
            addOutline(cairo.get(), outline);
        }
        const Shape* next = index + 1 < shapes.size() ? shapes[index + 1] : nullptr;
        // Neighbours of the same colour and alpha gather in one path and are filled once, so their
        // overlaps are not painted twice. This stands outside the test above because a shape cut
        // away entirely may still be the last of its run, and the outlines before it need their
        // fill.
        if (next == nullptr || next->colour != shape.colour || next->alpha != shape.alpha) {
            fill(cairo.get(), shape.colour, shape.alpha);
        }
    }
}

bool Canvas::covers(Point local) const {
    return std::ranges::any_of(_shapes, [local](const Shape& shape) { return holds(shape.corners, local); });
}

} // namespace platform::gpu
