/*
 * Holds an object's placement and look, and records changes as revisions that a renderer can
 * compare. A change of placement raises the revisions from the parent upwards, while a change of
 * the object's own look starts at the object itself. Scale and rotation are set in the pose, from
 * which the matrix is rebuilt; a matrix set directly is taken apart into a pose, so the two agree.
 * Position lives in the matrix alone.
 */
#include "platform/classic/DisplayObject.hpp"

#include "platform/classic/Container.hpp"
#include "platform/core/Tween.hpp"
#include "platform/host/Stage.hpp"

#include <cmath>
#include <numbers>

namespace platform::classic {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

// Both closures hold the bare object pointer. Writing goes through the setter, so a tween step
// marks the parent as changed just as a direct call does.
Property propertyOf(DisplayObject* object, double (DisplayObject::*get)() const, void (DisplayObject::*set)(double)) {
    return {[=] { return (object->*get)(); }, [=](double value) { (object->*set)(value); }};
}

} // namespace

/// Where and how an object is placed changes the look of its parent, not its own.
template <typename Value>
void DisplayObject::changePlacement(Value& field, const Value& value) {
    if (field == value) {
        return;
    }
    field = value;
    if (_parent) {
        _parent->invalidate();
    }
}

// Every ancestor shows this object, so each one's revision grows too; one look at the root tells
// whether anything below has changed.
void DisplayObject::invalidate() {
    for (DisplayObject* object = this; object; object = object->_parent) {
        ++object->_revision;
    }
}

void DisplayObject::removeFromParent() {
    if (_parent) {
        _parent->removeChild(*this);
    }
}

void DisplayObject::setStage(host::Stage* stage) {
    // Passing from one stage straight to another is no arrival. The field is set before the call
    // so that the handler can use `stage()`.
    const bool arrives = stage && !_stage;
    _stage = stage;
    if (arrives) {
        onAddedToStage();
    }
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    if (matrix == _matrix) {
        return;
    }
    // A mirrored matrix is always read as a negative scaleY. A plain flip in x (a = -1, d = 1)
    // thus becomes scaleX 1, scaleY -1 and rotation 180, which gives the same matrix.
    const double mirror = matrix.determinant() < 0 ? -1 : 1;
    const Point xAxis{matrix.a, matrix.b};
    // The y axis turned back by a quarter, so that without skew it points the same way as the x
    // axis and the skew is the angle between them.
    const Point turnedYAxis = Point{matrix.d, -matrix.c} * mirror;
    _pose = {xAxis.length(), turnedYAxis.length() * mirror, xAxis.angle() / RADIANS_PER_DEGREE,
             turnedYAxis.angle() - xAxis.angle()};
    changePlacement(_matrix, matrix);
}

void DisplayObject::applyPose() {
    const double angle = _pose.rotation * RADIANS_PER_DEGREE;
    const Point xAxis = Point::polar(_pose.scaleX, angle);
    const Point turnedYAxis = Point::polar(_pose.scaleY, angle + _pose.skew);
    // Turns the y axis forward again. Scales 2 and 3 at 90 degrees give the axes (0, 2) and (0,
    // 3), so a = 0, b = 2, c = -3, d = 0.
    changePlacement(_matrix, {xAxis.x, xAxis.y, -turnedYAxis.y, turnedYAxis.x, x(), y()});
}

void DisplayObject::setPosition(Point position) {
    changePlacement(_matrix, {_matrix.a, _matrix.b, _matrix.c, _matrix.d, position.x, position.y});
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    _pose.scaleX = scaleX;
    _pose.scaleY = scaleY;
    applyPose();
}

void DisplayObject::setRotation(double degrees) {
    _pose.rotation = degrees;
    applyPose();
}

void DisplayObject::setZ(double z) {
    // With no perspective, a new depth looks the same; only gaining the 3D transform counts as a
    // change.
    _z = z;
    changePlacement(_has3DTransform, true);
}

void DisplayObject::remove3DTransform() {
    _z = 0;
    changePlacement(_has3DTransform, false);
}

void DisplayObject::setVisible(bool visible) {
    changePlacement(_visible, visible);
}

void DisplayObject::setAlpha(double alpha) {
    changePlacement(_colourTransform.alphaMultiplier, alpha);
}

void DisplayObject::setColourTransform(const ColourTransform& transform) {
    changePlacement(_colourTransform, transform);
}

void DisplayObject::setFilters(const Filters& filters) {
    if (filters != _filters) {
        // Filters belong to the object's own look, so its own revision must grow as well as its
        // parent's.
        _filters = filters;
        invalidate();
    }
}

void DisplayObject::setBlendMode(BlendMode mode) {
    changePlacement(_blendMode, mode);
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    changePlacement(_cacheAsBitmap, cache);
}

Property DisplayObject::xProperty() {
    return propertyOf(this, &DisplayObject::x, &DisplayObject::setX);
}

Property DisplayObject::yProperty() {
    return propertyOf(this, &DisplayObject::y, &DisplayObject::setY);
}

Property DisplayObject::scaleXProperty() {
    return propertyOf(this, &DisplayObject::scaleX, &DisplayObject::setScaleX);
}

Property DisplayObject::scaleYProperty() {
    return propertyOf(this, &DisplayObject::scaleY, &DisplayObject::setScaleY);
}

Property DisplayObject::rotationProperty() {
    return propertyOf(this, &DisplayObject::rotation, &DisplayObject::setRotation);
}

Property DisplayObject::alphaProperty() {
    return propertyOf(this, &DisplayObject::alpha, &DisplayObject::setAlpha);
}

Matrix DisplayObject::globalMatrix() const {
    return _parent ? _matrix.then(_parent->globalMatrix()) : _matrix;
}

Point DisplayObject::globalToLocal(Point point) const {
    // A scale of 0 anywhere up the tree leaves no inverse; the local origin is returned then.
    const auto inverse = globalMatrix().inverse();
    return inverse ? inverse->apply(point) : Point{};
}

Point DisplayObject::mousePosition() const {
    return globalToLocal(_stage ? _stage->pointer() : Point{});
}

} // namespace platform::classic
