#pragma once

/// Plain 2D values. The y axis points down and angles are radians, so a positive angle turns clockwise.

#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    /// The point at that distance and angle from the origin.
    [[nodiscard]] static Point polar(double length, double angle);

    [[nodiscard]] double length() const;
    [[nodiscard]] double angle() const;
    /// The same direction at length 1; the origin stays the origin.
    [[nodiscard]] Point normalised() const;
    [[nodiscard]] constexpr double lengthSquared() const { return x * x + y * y; }
    [[nodiscard]] constexpr double dot(Point other) const { return x * other.x + y * other.y; }
    [[nodiscard]] constexpr double cross(Point other) const { return x * other.y - y * other.x; }

    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr Point& operator*=(double factor) { return *this = *this * factor; }
    constexpr bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }
    [[nodiscard]] static constexpr Rect centred(double width, double height) {
        return {-width / 2, -height / 2, width, height};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
    [[nodiscard]] constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom ones are not.
    [[nodiscard]] constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    [[nodiscard]] constexpr Rect translated(Point by) const { return {x + by.x, y + by.y, width, height}; }
    [[nodiscard]] constexpr Rect inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }

    /// The smallest rectangle around both; an empty one does not count.
    [[nodiscard]] Rect united(const Rect& other) const;
    /// What both cover; all zero when they do not meet.
    [[nodiscard]] Rect intersected(const Rect& other) const;
    [[nodiscard]] bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }

    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    [[nodiscard]] static Matrix rotation(double angle);

    /// This transform followed by `next`.
    [[nodiscard]] constexpr Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }
    [[nodiscard]] constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the transformed one.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    [[nodiscard]] constexpr double determinant() const { return a * d - b * c; }
    /// None when the matrix flattens the plane.
    [[nodiscard]] std::optional<Matrix> inverse() const;

    constexpr bool operator==(const Matrix&) const = default;
};

} // namespace platform
