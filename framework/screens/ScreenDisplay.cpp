/*
 * Passes drawing calls on to the roots of the two layers and tests the root for null in each call,
 * so a screen need not ask whether a layer was started. The add signals fire only once the object
 * has its place among the children.
 */
#include "framework/screens/ScreenDisplay.hpp"

#include "framework/utils/DisplayUtils.hpp"
#include "platform/classic/Container.hpp"
#include "platform/gpu/Sprite.hpp"

#include <numbers>

namespace com::pellbrook::screens {

host::Stage* ScreenDisplay::classicStage() const {
    return _classicView != nullptr ? _classicView->stage() : nullptr;
}

gpu::Sprite* ScreenDisplay::gpuStage() const {
    // The root's direct parent is taken for the stage, so the root must sit straight on it.
    return _gpuView != nullptr ? _gpuView->parent() : nullptr;
}

void ScreenDisplay::addToClassic(const std::shared_ptr<classic::DisplayObject>& object, bool bottom) {
    if (_classicView != nullptr) {
        // Index 0 lies behind all other children. With three children, `numChildren()` gives index
        // 3, in front of them.
        _classicView->addChildAt(object, bottom ? 0 : _classicView->numChildren());
        onAddToClassic.dispatch(*object);
    }
}

void ScreenDisplay::addToGpu(const std::shared_ptr<gpu::DisplayObject>& object, bool bottom) {
    if (_gpuView != nullptr) {
        _gpuView->addChildAt(object, bottom ? 0 : _gpuView->numChildren());
        onAddToGpu.dispatch(*object);
    }
}

void ScreenDisplay::positionClassic(double x, double y, double scaleX, double scaleY) {
    if (_classicView != nullptr) {
        _classicView->setPosition({x, y});
        _classicView->setScale(scaleX, scaleY);
    }
}

void ScreenDisplay::positionGpu(double x, double y, double scaleX, double scaleY) {
    if (_gpuView != nullptr) {
        _gpuView->setPosition(x, y);
        _gpuView->setScaleX(scaleX);
        _gpuView->setScaleY(scaleY);
    }
}

void ScreenDisplay::rotateClassic(double degrees) {
    if (_classicView != nullptr) {
        _classicView->setRotation(degrees);
    }
}

void ScreenDisplay::rotateGpu(double degrees) {
    if (_gpuView != nullptr) {
        // This layer turns in radians, while the classic one takes the degrees as they are: 90
        // becomes about 1.571 here.
        _gpuView->setRotation(degrees * std::numbers::pi / 180);
    }
}

void ScreenDisplay::clearClassic() {
    if (_classicView != nullptr) {
        utils::DisplayUtils::removeChildren(*_classicView);
    }
}

void ScreenDisplay::clearGpu() {
    if (_gpuView != nullptr) {
        _gpuView->removeChildren(true);
    }
}

} // namespace com::pellbrook::screens
