/*
 * Moves, scales and measures an outline that is either a circle or a polygon, with a branch for
 * each. Circles keep their exact formula until they are turned into corners, so that polygon code
 * can handle both.
 */
#include "platform/physics/Shape.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::physics {

namespace {

constexpr int CIRCLE_CORNERS = 32;
constexpr double CORNER_ANGLE = 2 * std::numbers::pi / CIRCLE_CORNERS;

} // namespace

Shape Shape::box(const Rect& rect, const Material& material) {
    return {Polygon{rect.topLeft(), {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}},
            material};
}

void Shape::translate(Point offset) {
    if (auto* circle = std::get_if<Circle>(&outline)) {
        circle->centre += offset;
        return;
    }
    for (Point& corner : std::get<Polygon>(outline)) {
        corner += offset;
    }
}

void Shape::scale(double factor) {
    // The centre scales along with the radius: radius 4 at (10, 0) becomes 8 at (20, 0) for a
    // factor of 2.
    if (auto* circle = std::get_if<Circle>(&outline)) {
        *circle = {circle->radius * factor, circle->centre * factor};
        return;
    }
    for (Point& corner : std::get<Polygon>(outline)) {
        corner *= factor;
    }
}

Region Shape::region() const {
    if (const auto* circle = std::get_if<Circle>(&outline)) {
        return {std::numbers::pi * circle->radius * circle->radius, circle->centre};
    }
    return measure(std::get<Polygon>(outline));
}

void Shape::toPolygon(const Matrix& transform, Polygon& corners) const {
    if (const auto* circle = std::get_if<Circle>(&outline)) {
        // A polygon with its corners on the circle would cover too little, so they sit slightly
        // outside: radius 100 becomes about 100.32.
        const double radius = circle->radius * std::sqrt(CORNER_ANGLE / std::sin(CORNER_ANGLE));
        corners.clear();
        for (int i = 0; i < CIRCLE_CORNERS; ++i) {
            corners.push_back(circle->centre + Point::polar(radius, i * CORNER_ANGLE));
        }
    } else {
        corners = std::get<Polygon>(outline);
        // Clipping needs a clockwise window, so the winding is settled here, before the transform;
        // one that mirrors would reverse it again.
        if (signedArea(corners) < 0) {
            std::ranges::reverse(corners);
        }
    }
    for (Point& corner : corners) {
        corner = transform.apply(corner);
    }
}

} // namespace platform::physics
