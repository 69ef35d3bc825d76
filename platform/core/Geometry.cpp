/*
 * Does the arithmetic of points, upright rectangles and affine matrices that needs square roots,
 * trigonometry or a choice between cases. All of it returns new values and changes no operand.
 */
#include "platform/core/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Point Point::polar(double length, double angle) {
    return {length * std::cos(angle), length * std::sin(angle)};
}

double Point::length() const {
    return std::sqrt(lengthSquared());
}

double Point::angle() const {
    return std::atan2(y, x);
}

Point Point::normalised() const {
    const double size = length();
    // The origin has no direction, and dividing by its zero length would give NaN.
    return size > 0 ? *this / size : Point{};
}

Rect Rect::united(const Rect& other) const {
    if (isEmpty() || other.isEmpty()) {
        return isEmpty() ? other : *this;
    }
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
    // Rectangles that lie apart give a negative size: spans 0 to 10 and 20 to 30 make left 20,
    // right 10, width -10. The next line turns that into the zero rectangle.
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    return common.isEmpty() ? Rect{} : common;
}

Matrix Matrix::rotation(double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {cos, sin, -sin, cos, 0, 0};
}

Rect Matrix::apply(const Rect& rect) const {
    // The centre maps exactly, and the absolute values add up how far both sides reach along each
    // axis. A 4 by 2 rectangle turned a quarter becomes about 2 by 4.
    const Point centre = apply(rect.centre());
    const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return Rect::centred(width, height).translated(centre);
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = determinant();
    // Refuses zero, subnormal, infinite and NaN determinants, which could not be divided by
    // usefully. Scaling by (2, 4) with tx 6 has determinant 8 and yields a 0.5, d 0.25, tx -3.
    if (!std::isnormal(det)) {
        return std::nullopt;
    }
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace platform
