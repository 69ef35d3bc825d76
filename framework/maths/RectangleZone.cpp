/*
 * Implements a zone over a rectangle, drawing its points evenly by scaling one random number for
 * each axis.
 */
#include "framework/maths/RectangleZone.hpp"

#include "platform/core/Random.hpp"

namespace com::pellbrook::maths {

RectangleZone::RectangleZone(double x, double y, double w, double h) : _rect{x, y, w, h} {
    // The base leaves the area as not a number, so it is set here.
    area = w * h;
}

bool RectangleZone::contains(const Vector2D& vector) const {
    return _rect.contains(vector.toPoint());
}

Vector2D RectangleZone::random() const {
    const double x = _rect.x + _rect.width * platform::Random::unit();
    const double y = _rect.y + _rect.height * platform::Random::unit();
    return {x, y};
}

} // namespace com::pellbrook::maths
