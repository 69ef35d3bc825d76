#pragma once

#include "framework/maths/AbstractZone.hpp"

namespace com::pellbrook::maths {

/// A rectangle with its left and top edges, but without its right and bottom ones.
class RectangleZone : public AbstractZone {
public:
    RectangleZone(double x, double y, double w, double h);

    [[nodiscard]] bool contains(const Vector2D& vector) const override;
    [[nodiscard]] Vector2D random() const override;

private:
    Rect _rect;
};

} // namespace com::pellbrook::maths
