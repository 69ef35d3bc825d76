/*
 * Works edge by edge with cross products: their sums give area and centroid, their signs tell on
 * which side of an edge a point lies. One edge walk, which joins the last corner to the first,
 * serves each calculation. Only clipping changes its arguments.
 */
#include "platform/physics/Polygon.hpp"

#include <cmath>

namespace platform::physics {

namespace {

constexpr double SMALLEST_AREA = 1e-6;

template <typename Visit>
void forEachEdge(const Polygon& polygon, Visit visit) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        visit(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
}

} // namespace

double signedArea(const Polygon& polygon) {
    double doubled = 0;
    // An empty polygon has no edges to visit, so corner 0 is not read and the area is 0.
    forEachEdge(polygon, [&](Point from, Point to) { doubled += (from - polygon[0]).cross(to - polygon[0]); });
    return doubled / 2;
}

Region measure(const Polygon& polygon) {
    if (isDegenerate(polygon)) {
        return {};
    }
    // Measuring from a corner keeps a sliver far from the origin accurate.
    const Point origin = polygon[0];
    Point moment;
    forEachEdge(polygon, [&](Point from, Point to) {
        moment += (from - origin + to - origin) * (from - origin).cross(to - origin);
    });
    const double area = signedArea(polygon);
    // Moment and signed area change sign together, so either winding gives the same centroid.
    return {std::abs(area), origin + moment / (6 * area)};
}

bool isDegenerate(const Polygon& polygon) {
    return std::abs(signedArea(polygon)) < SMALLEST_AREA;
}

bool contains(const Polygon& polygon, Point point) {
    bool inside = false;
    forEachEdge(polygon, [&](Point from, Point to) {
        // The half-open test counts a corner exactly on the row once, not twice.
        const bool spansRow = (from.y > point.y) != (to.y > point.y);
        if (spansRow && ((to - from).cross(point - from) > 0) == (to.y > from.y)) {
            inside = !inside;
        }
    });
    return inside;
}

void clip(Polygon& subject, const Polygon& window, Polygon& scratch) {
    forEachEdge(window, [&](Point start, Point end) {
        scratch.clear();
        forEachEdge(subject, [&](Point from, Point to) {
            const double fromDepth = (end - start).cross(from - start);
            const double toDepth = (end - start).cross(to - start);
            if (fromDepth >= 0) {
                scratch.push_back(from);
            }
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // Just one depth is negative, so the divisor is never 0; depths 3 and -1 cut at
                // 3/4 of the edge.
                scratch.push_back(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
            }
        });
        subject.swap(scratch);
    });
}

} // namespace platform::physics
