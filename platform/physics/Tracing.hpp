#pragma once

/// From a picture to convex polygons: `traceOutlines`, then `simplify` and `decomposeConvex` on each outline.

#include "platform/physics/Polygon.hpp"

namespace platform::physics {

/// Describes a region: negative inside it, positive outside.
class IsoFunction {
public:
    virtual ~IsoFunction() = default;

    [[nodiscard]] virtual double iso(double x, double y) const = 0;
};

/// The outline of each island of the region within `bounds`, clockwise, by marching squares of `cellSize`.
/// Each corner is placed on its cell's edge by `refinements` bisections. Holes are filled.
[[nodiscard]] std::vector<Polygon> traceOutlines(const IsoFunction& region, const Rect& bounds, Point cellSize,
                                                 int refinements);

/// The outline with fewer corners, nowhere further than `tolerance` from the original.
[[nodiscard]] Polygon simplify(const Polygon& outline, double tolerance);

/// Clockwise convex pieces that tile the outline: its Delaunay triangles, merged wherever they stay convex.
/// An outline that crosses itself loses the twisted part.
[[nodiscard]] std::vector<Polygon> decomposeConvex(Polygon outline);

} // namespace platform::physics
