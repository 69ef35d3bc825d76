#pragma once

#include "framework/Prelude.hpp"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::classic {
class DisplayObject;
}

namespace com::pellbrook::maths {

/// A vector in screen coordinates whose angles run clockwise from straight up. Where a point is all that is
/// needed, `Point` is the lighter type.
///
/// An operation whose name ends in `Mod` changes the vector and returns it, so that calls can be chained on a plain
/// value. Its twin leaves the vector alone and returns a `Ptr` taken from the pool, which the caller may hand back
/// with `returnToPool` or simply let go. With `fast`, sine and cosine are approximated to about 0.001.
class Vector2D : public std::enable_shared_from_this<Vector2D> {
public:
    using Ptr = std::shared_ptr<Vector2D>;

    static const Vector2D UP;
    static const Vector2D DOWN;
    static const Vector2D LEFT;
    static const Vector2D RIGHT;
    static const Vector2D ORIGIN;

    /// Spare vectors, taken from the end and put back there.
    static inline std::vector<Ptr> vectorPool;

    Vector2D() = default;
    Vector2D(double startX, double startY) : x(startX), y(startY) {}

    /// With a positive `limit`, the pool does not grow beyond that size.
    static void addToPool(int count, int limit = -1);
    static void fillPool(int count);
    /// The caller stops using the vector. A plain value cannot be shared, so the pool gets a copy of it.
    void returnToPool();

    [[nodiscard]] static Ptr interpolate(const Vector2D& vector1, const Vector2D& vector2, double t);
    [[nodiscard]] static double distance(const Vector2D& vector1, const Vector2D& vector2);
    /// The first of the nearest; null when there are none.
    [[nodiscard]] static const Vector2D* nearest(const Vector2D& position, std::span<const Vector2D> others);

    [[nodiscard]] static Ptr newFromPoint(Point point);
    [[nodiscard]] static Ptr newFromDisplayObject(const classic::DisplayObject& object);
    [[nodiscard]] static Ptr newFromMouse(const classic::DisplayObject& object);
    [[nodiscard]] static Ptr newFromAngle(double angle, double length = 1);
    /// The centre of the object's bounds in the coordinates of `context`.
    [[nodiscard]] static Vector2D newFromTrueCenter(const classic::DisplayObject& object,
                                                    const classic::DisplayObject& context);
    [[nodiscard]] static Vector2D newFromRectCenter(const Rect& rect);
    [[nodiscard]] static Vector2D newFromMatrix(const Matrix& matrix) { return {matrix.tx, matrix.ty}; }

    [[nodiscard]] double length() const { return toPoint().length(); }
    [[nodiscard]] double lengthSqr() const { return x * x + y * y; }
    /// In (-π, π].
    [[nodiscard]] double angle() const;
    [[nodiscard]] double angleTo(const Vector2D& v) const { return Vector2D(v.x - x, v.y - y).angle(); }
    [[nodiscard]] double dotProduct(const Vector2D& v) const { return x * v.x + y * v.y; }
    [[nodiscard]] bool equals(const Vector2D& v, double acceptRadius = 0) const;
    [[nodiscard]] bool equalsNum(double otherX, double otherY) const { return x == otherX && y == otherY; }
    [[nodiscard]] Point toPoint() const { return {x, y}; }
    [[nodiscard]] std::string toString() const;

    Vector2D& addMod(const Vector2D& v) { return addNumbersMod(v.x, v.y); }
    Vector2D& subtractMod(const Vector2D& v) { return subtractNumbersMod(v.x, v.y); }
    Vector2D& multiplyMod(double f) { return become(x * f, y * f); }
    Vector2D& divideMod(double f) { return become(x / f, y / f); }
    Vector2D& multiplyVectorMod(const Vector2D& v) { return become(x * v.x, y * v.y); }
    Vector2D& addNumbersMod(double dx = 0, double dy = 0) { return become(x + dx, y + dy); }
    Vector2D& subtractNumbersMod(double dx = 0, double dy = 0) { return become(x - dx, y - dy); }
    /// Anticlockwise on the screen: it brings a point into the frame of something that is turned by `a`.
    Vector2D& rotateMod(double a, bool fast = false);
    /// Clockwise on the screen, as a display object turns.
    Vector2D& rotateAboutMod(double a, const Vector2D& center = ORIGIN, bool fast = false);
    /// To length `t`. The zero vector has no direction and becomes not a number.
    Vector2D& normalisedMod(double t = 1);
    Vector2D& atLeastMod(double l) { return length() >= l ? *this : normalisedMod(l); }
    Vector2D& upToMod(double l) { return length() <= l ? *this : normalisedMod(l); }
    Vector2D& clampMod(double min, double max);
    Vector2D& normalMod(bool clockWise = true) { return clockWise ? become(-y, x) : become(y, -x); }
    /// Off a surface with the unit normal `n`. Uses up one vector of the pool.
    Vector2D& reflectMod(const Vector2D& n);
    Vector2D& inverseSquareMod() { return normalisedMod(1 / lengthSqr()); }
    Vector2D& interpolateToMod(const Vector2D& v, double t) { return addNumbersMod((v.x - x) * t, (v.y - y) * t); }
    /// From the coordinates of one object to those of another.
    Vector2D& switchDOMod(const classic::DisplayObject& from, const classic::DisplayObject& to);

    [[nodiscard]] Ptr clone() const { return newFromPoint(toPoint()); }
    [[nodiscard]] Ptr add(const Vector2D& v) const { return value().addMod(v).clone(); }
    [[nodiscard]] Ptr subtract(const Vector2D& v) const { return value().subtractMod(v).clone(); }
    [[nodiscard]] Ptr multiply(double f) const { return value().multiplyMod(f).clone(); }
    [[nodiscard]] Ptr divide(double f) const { return value().divideMod(f).clone(); }
    [[nodiscard]] Ptr multiplyVector(const Vector2D& v) const { return value().multiplyVectorMod(v).clone(); }
    [[nodiscard]] Ptr addNumbers(double dx = 0, double dy = 0) const { return add({dx, dy}); }
    [[nodiscard]] Ptr subtractNumbers(double dx = 0, double dy = 0) const { return subtract({dx, dy}); }
    [[nodiscard]] Ptr rotate(double a, bool fast = false) const { return value().rotateMod(a, fast).clone(); }
    /// Takes two vectors from the pool.
    [[nodiscard]] Ptr rotateAbout(double a, const Vector2D& center = ORIGIN, bool fast = false) const;
    [[nodiscard]] Ptr normalised(double t = 1) const { return value().normalisedMod(t).clone(); }
    [[nodiscard]] Ptr atLeast(double l) const { return value().atLeastMod(l).clone(); }
    [[nodiscard]] Ptr upTo(double l) const { return value().upToMod(l).clone(); }
    [[nodiscard]] Ptr clamp(double min, double max) const { return value().clampMod(min, max).clone(); }
    [[nodiscard]] Ptr normal(bool clockWise = true) const { return value().normalMod(clockWise).clone(); }
    [[nodiscard]] Ptr reflect(const Vector2D& n) const;
    [[nodiscard]] Ptr inverseSquare() const { return value().inverseSquareMod().clone(); }
    [[nodiscard]] Ptr interpolateTo(const Vector2D& v, double t) const { return interpolate(*this, v, t); }
    [[nodiscard]] Ptr switchDO(const classic::DisplayObject& from, const classic::DisplayObject& to) const;

    void setFromNumbers(double newX = 0, double newY = 0) { become(newX, newY); }
    void setFromAngle(double angle, double length = 1, bool fast = false);
    void setFromMouse(const classic::DisplayObject& object);
    void setFromPoint(Point point) { become(point.x, point.y); }
    void setFromDO(const classic::DisplayObject& object);
    void setToDO(classic::DisplayObject& object) const;
    void copy(const Vector2D& v) { become(v.x, v.y); }
    void moveBy(const Vector2D& v) { addMod(v); }
    /// Halves round up, also when negative.
    void roundToNearest(double step = 0.01);
    /// Leaves at most `places` digits behind the point when a component is written out.
    void roundToPlaces(int places = 2);

    /// Draws a cross here, for debugging, if the object can be drawn on.
    void mark(classic::DisplayObject& object, std::uint32_t colour = 0, double size = 1) const;

    double x = 0;
    double y = 0;

private:
    [[nodiscard]] Vector2D value() const { return {x, y}; }
    Vector2D& become(double newX, double newY);
};

} // namespace com::pellbrook::maths
