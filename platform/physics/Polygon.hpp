#pragma once

/// Plane polygons and what the engine and its callers need to know about them.

#include "platform/core/Geometry.hpp"

#include <vector>

namespace platform::physics {

/// Corners in order, the last joined to the first.
using Polygon = std::vector<Point>;

/// The size and the middle of a region.
struct Region {
    double area = 0;
    Point centroid;
};

/// Positive when the corners run clockwise on the screen.
[[nodiscard]] double signedArea(const Polygon& polygon);

/// Area and centroid, whichever way the corners run.
[[nodiscard]] Region measure(const Polygon& polygon);

/// Fewer than three corners, or no area.
[[nodiscard]] bool isDegenerate(const Polygon& polygon);

[[nodiscard]] bool contains(const Polygon& polygon, Point point);

/// Cuts away all of `subject` that lies outside `window`, which is convex and runs clockwise.
/// `scratch` is working space: keep it between calls and they allocate nothing.
void clip(Polygon& subject, const Polygon& window, Polygon& scratch);

} // namespace platform::physics
