/*
 * Implements a vector that serves both as a plain value and as a shared object from a common pool.
 * The in-place operations work out both new components from the old ones before `become` stores
 * them, so no half-changed vector is read. The pooled twins change a plain copy and pass the
 * result to `newFromPoint`, which refills the pool when it is empty. The pool has no lock, so it
 * is for one thread at a time.
 */
#include "framework/maths/Vector2D.hpp"

#include "framework/maths/FastSine.hpp"
#include "platform/classic/DisplayObject.hpp"
#include "platform/classic/Graphics.hpp"
#include "platform/core/Text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace com::pellbrook::maths {

namespace {

double sine(double a, bool fast) {
    return fast ? fastSine(a) : std::sin(a);
}

double cosine(double a, bool fast) {
    return fast ? fastCosine(a) : std::cos(a);
}

std::string shortestText(double value) {
    return platform::decimalText(value + 0.0); // Adding 0 takes the sign off a negative zero.
}

// Cuts the written form instead of calculating, as a product can carry a tiny binary error:
// 1.2300000000000002 with 2 places becomes "1.23" and is read back as 1.23. A text without a point
// leaves the value as it is.
double cutToPlaces(double value, int places) {
    std::string text = shortestText(value);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.resize(std::min(text.size(), point + 1 + std::max(0, places)));
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return value;
}

} // namespace

const Vector2D Vector2D::UP{0, -1};
const Vector2D Vector2D::DOWN{0, 1};
const Vector2D Vector2D::LEFT{-1, 0};
const Vector2D Vector2D::RIGHT{1, 0};
const Vector2D Vector2D::ORIGIN{0, 0};

void Vector2D::addToPool(int count, int limit) {
    if (limit > 0) {
        // With 8 spare vectors, a limit of 10 cuts a request for 5 down to 2. A pool already over
        // the limit gives a negative count, and the loop adds nothing.
        count = std::min(count, limit - static_cast<int>(vectorPool.size()));
    }
    for (int i = 0; i < count; ++i) {
        vectorPool.push_back(std::make_shared<Vector2D>());
    }
}

// `count` is the size to reach, not the number to add; a pool that is large enough stays as it is.
void Vector2D::fillPool(int count) {
    addToPool(count - static_cast<int>(vectorPool.size()));
}

void Vector2D::returnToPool() {
    // The lock comes back empty when no shared pointer owns this vector. A shared one must be
    // returned only once, or the pool would hand the same vector to two users.
    const Ptr shared = weak_from_this().lock();
    vectorPool.push_back(shared ? shared : std::make_shared<Vector2D>(x, y));
}

Vector2D::Ptr Vector2D::newFromPoint(Point point) {
    // Guarantees that `back` has something to take. The spare vector still holds its old numbers
    // until `setFromPoint` replaces them.
    fillPool(1);
    Ptr vector = std::move(vectorPool.back());
    vectorPool.pop_back();
    vector->setFromPoint(point);
    return vector;
}

Vector2D::Ptr Vector2D::interpolate(const Vector2D& vector1, const Vector2D& vector2, double t) {
    return vector1.value().interpolateToMod(vector2, t).clone();
}

double Vector2D::distance(const Vector2D& vector1, const Vector2D& vector2) {
    return (vector2.toPoint() - vector1.toPoint()).length();
}

const Vector2D* Vector2D::nearest(const Vector2D& position, std::span<const Vector2D> others) {
    // The result points into `others`, so it is good only as long as that storage is.
    const auto found = std::ranges::min_element(others, {}, [&](const Vector2D& v) { return distance(position, v); });
    return found == others.end() ? nullptr : &*found;
}

Vector2D::Ptr Vector2D::newFromDisplayObject(const classic::DisplayObject& object) {
    return newFromPoint(object.position());
}

Vector2D::Ptr Vector2D::newFromMouse(const classic::DisplayObject& object) {
    return newFromPoint(object.mousePosition());
}

Vector2D::Ptr Vector2D::newFromAngle(double angle, double length) {
    Ptr vector = ORIGIN.clone();
    vector->setFromAngle(angle, length);
    return vector;
}

Vector2D Vector2D::newFromTrueCenter(const classic::DisplayObject& object, const classic::DisplayObject& context) {
    // The bounds are taken in the object's own coordinates, so their centre still has to be
    // carried over to `context`.
    return newFromRectCenter(object.bounds()).switchDOMod(object, context);
}

Vector2D Vector2D::newFromRectCenter(const Rect& rect) {
    return {rect.centre().x, rect.centre().y};
}

double Vector2D::angle() const {
    // Taking x first and -y second puts zero at straight up: (1, 0) gives π/2 and (0, 1) gives π.
    return std::atan2(x + 0.0, -y); // Adding 0 turns a negative zero, whose angle would be -π, into zero.
}

bool Vector2D::equals(const Vector2D& v, double acceptRadius) const {
    // A radius of 0 asks for exact equality; otherwise a distance equal to the radius still
    // counts.
    return acceptRadius == 0 ? equalsNum(v.x, v.y) : distance(*this, v) <= acceptRadius;
}

std::string Vector2D::toString() const {
    return "V2D[" + shortestText(x) + ", " + shortestText(y) + "]";
}

Vector2D& Vector2D::rotateMod(double a, bool fast) {
    const double sin = sine(a, fast);
    const double cos = cosine(a, fast);
    // A quarter turn takes (1, 0) to (0, -1), from right to up.
    return become(x * cos + y * sin, y * cos - x * sin);
}

Vector2D& Vector2D::rotateAboutMod(double a, const Vector2D& center, bool fast) {
    const double sin = sine(a, fast);
    const double cos = cosine(a, fast);
    const Point d = toPoint() - center.toPoint();
    // The signs of the sine terms are the reverse of those in `rotateMod`: a quarter turn about
    // the origin takes (1, 0) to (0, 1).
    return become(d.x * cos - d.y * sin + center.x, d.x * sin + d.y * cos + center.y);
}

Vector2D::Ptr Vector2D::rotateAbout(double a, const Vector2D& center, bool fast) const {
    return subtract(center)->rotateAboutMod(a, ORIGIN, fast).add(center);
}

Vector2D& Vector2D::normalisedMod(double t) {
    // Both arguments are evaluated before `become` stores either, so `length` sees the old vector
    // both times.
    return become(t * x / length(), t * y / length());
}

// Compares squares, which needs `min` and `max` to be 0 or more. The lower bound is tested first
// and wins if the two are crossed. A zero vector under a positive `min` has no direction to
// stretch and becomes not a number.
Vector2D& Vector2D::clampMod(double min, double max) {
    if (lengthSqr() < min * min) {
        return normalisedMod(min);
    }
    return lengthSqr() > max * max ? normalisedMod(max) : *this;
}

Vector2D& Vector2D::reflectMod(const Vector2D& n) {
    // Takes away twice the part along the normal: (1, 1) off (0, -1) has the dot product -1, so
    // (0, 2) is subtracted and (1, -1) remains.
    return subtractMod(*n.multiply(2 * dotProduct(n)));
}

Vector2D::Ptr Vector2D::reflect(const Vector2D& n) const {
    // The normal is scaled as a plain copy, so only the result comes from the pool.
    return subtract(n.value().multiplyMod(2 * dotProduct(n)));
}

Vector2D& Vector2D::switchDOMod(const classic::DisplayObject& from, const classic::DisplayObject& to) {
    setFromPoint(to.globalToLocal(from.localToGlobal(toPoint())));
    return *this;
}

Vector2D::Ptr Vector2D::switchDO(const classic::DisplayObject& from, const classic::DisplayObject& to) const {
    return value().switchDOMod(from, to).clone();
}

void Vector2D::setFromAngle(double angle, double length, bool fast) {
    // The reverse of `angle`: π/2 with length 2 gives about (2, 0).
    become(length * sine(angle, fast), -length * cosine(angle, fast));
}

void Vector2D::setFromMouse(const classic::DisplayObject& object) {
    setFromPoint(object.mousePosition());
}

void Vector2D::setFromDO(const classic::DisplayObject& object) {
    setFromPoint(object.position());
}

void Vector2D::setToDO(classic::DisplayObject& object) const {
    object.setPosition(toPoint());
}

void Vector2D::roundToNearest(double step) {
    // With a step of 5, 7 becomes 5; with a step of 1, -2.5 becomes -2. The step must not be 0.
    become(std::floor(x / step + 0.5) * step, std::floor(y / step + 0.5) * step);
}

void Vector2D::roundToPlaces(int places) {
    roundToNearest(std::pow(0.1, places));
    become(cutToPlaces(x, places), cutToPlaces(y, places));
}

void Vector2D::mark(classic::DisplayObject& object, std::uint32_t colour, double size) const {
    constexpr double HAIRLINE = 0.01;
    if (classic::Graphics* const surface = object.drawingSurface()) {
        surface->lineStyle(HAIRLINE, colour);
        surface->moveTo({x - size, y - size}).lineTo({x + size, y + size});
        surface->moveTo({x - size, y + size}).lineTo({x + size, y - size});
    }
}

Vector2D& Vector2D::become(double newX, double newY) {
    x = newX;
    y = newY;
    return *this;
}

} // namespace com::pellbrook::maths
