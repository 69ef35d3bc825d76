#pragma once

#include "framework/maths/Vector2D.hpp"

#include <limits>

namespace com::pellbrook::maths {

/// An area of the plane in which points can be tested and drawn at random. The base is empty.
class AbstractZone {
public:
    virtual ~AbstractZone() = default;

    [[nodiscard]] virtual bool contains(const Vector2D& /*vector*/) const { return false; }
    [[nodiscard]] virtual Vector2D random() const { return {}; }
    /// For zones that hold resources.
    virtual void cleanup() {}

    /// Random points, at least one, no two of them nearer than `minDistance`.
    /// Raises an error when the zone seems to have no room for them.
    [[nodiscard]] virtual std::vector<Vector2D> randomPoints(int numPoints, double minDistance = 0) const;

    double area = std::numeric_limits<double>::quiet_NaN();
};

} // namespace com::pellbrook::maths
