/*
 * Places an object in its tree, converts points between coordinate systems and finds what a touch
 * hits. `globalMatrix` chains `transformationMatrix` up through the parents, and the way back down
 * inverts that result. A hit test lets a point through visibility, clip and mask before it asks
 * the virtual `hitContent`. The use count that `MaskUse` keeps on a mask takes the mask itself out
 * of hit tests.
 */
#include "platform/gpu/DisplayObject.hpp"

#include "platform/gpu/Sprite.hpp"

#include <algorithm>
#include <utility>

namespace platform::gpu {

// Counts uses, since one mask may serve several objects. The old mask is returned, not dropped, so
// that the caller decides when to let go of it.
std::shared_ptr<DisplayObject> DisplayObject::MaskUse::exchange(std::shared_ptr<DisplayObject> object) {
    if (object) {
        ++object->_maskUses;
    }
    if (_object) {
        --_object->_maskUses;
    }
    return std::exchange(_object, std::move(object));
}

void DisplayObject::dispose() {
    onTouch.removeAll();
    setFilter(nullptr);
    setMask(nullptr);
}

void DisplayObject::centrePivot() {
    // The position stays, so the content shifts until its centre lies there.
    _pivot = localBounds().centre();
}

void DisplayObject::setAlpha(double alpha) {
    _alpha = std::clamp(alpha, 0.0, 1.0);
}

Property DisplayObject::xProperty() {
    return property(&DisplayObject::x, &DisplayObject::setX);
}

Property DisplayObject::yProperty() {
    return property(&DisplayObject::y, &DisplayObject::setY);
}

Property DisplayObject::scaleProperty() {
    return property(&DisplayObject::scaleX, &DisplayObject::setScale);
}

Property DisplayObject::scaleXProperty() {
    return property(&DisplayObject::scaleX, &DisplayObject::setScaleX);
}

Property DisplayObject::scaleYProperty() {
    return property(&DisplayObject::scaleY, &DisplayObject::setScaleY);
}

Property DisplayObject::rotationProperty() {
    return property(&DisplayObject::rotation, &DisplayObject::setRotation);
}

Property DisplayObject::alphaProperty() {
    return property(&DisplayObject::alpha, &DisplayObject::setAlpha);
}

Matrix DisplayObject::transformationMatrix() const {
    // With pivot (5, 5), scale 2, no rotation and position (100, 100), the point (10, 5) becomes
    // (5, 0), then (10, 0), then (110, 100).
    Matrix matrix = Matrix::translation(-_pivot.x, -_pivot.y).then(Matrix::scaling(_scaleX, _scaleY));
    if (_rotation != 0) {
        matrix = matrix.then(Matrix::rotation(_rotation));
    }
    return matrix.then(Matrix::translation(_position.x, _position.y));
}

Matrix DisplayObject::globalMatrix() const {
    Matrix matrix;
    // Stops before the topmost object, whose own transformation is left out; for an object without
    // a parent the result is the identity.
    for (const DisplayObject* object = this; object->_parent != nullptr; object = object->_parent) {
        matrix = matrix.then(object->transformationMatrix());
    }
    return matrix;
}

Matrix DisplayObject::matrixTo(const DisplayObject& space) const {
    // A space scaled to zero has no inverse; the result then stays in the coordinates of the top.
    return globalMatrix().then(space.globalMatrix().inverse().value_or(Matrix{}));
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return globalMatrix().inverse().value_or(Matrix{}).apply(global);
}

void DisplayObject::setSize(double width, double height) {
    const Rect natural = localBounds();
    // Empty content keeps its scale, which avoids a division by zero. Content of 50 by 20 set to
    // 100 by 10 gets the scales 2 and 0.5.
    if (!natural.isEmpty()) {
        _scaleX = width / natural.width;
        _scaleY = height / natural.height;
    }
}

DisplayObject* DisplayObject::hitTest(Point local, const HitFilter& counts) {
    if (!_visible || !_touchable || isMask() || (_clipRect && !_clipRect->contains(local))) {
        return nullptr;
    }
    if (mask()) {
        const auto toMask = maskMatrix().inverse();
        // A mask squashed to nothing lets no point through. `covers` is asked directly because
        // `hitTest` refuses every mask.
        if (!toMask || !mask()->covers(toMask->apply(local))) {
            return nullptr;
        }
    }
    return hitContent(local, counts);
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent != nullptr) {
        _parent->removeChild(*this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    releaseLater(_mask.exchange(std::move(mask)));
}

Matrix DisplayObject::maskMatrix() const {
    return mask()->_parent != nullptr ? mask()->matrixTo(*this) : mask()->transformationMatrix();
}

DisplayObject* DisplayObject::hitContent(Point local, const HitFilter& counts) {
    return covers(local) && (!counts || counts(*this)) ? this : nullptr;
}

bool DisplayObject::covers(Point local) const {
    return localBounds().contains(local);
}

Property DisplayObject::property(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double)) {
    // The property holds a bare pointer and does not keep the object alive, so the token is
    // checked before each read, which gives 0 after the object's end.
    return {[this, get, alive = _existence.token()] { return alive.expired() ? 0.0 : (this->*get)(); },
            _existence.guard([this, set](double value) { (this->*set)(value); })};
}

} // namespace platform::gpu
