/*
 * Hit-tests when a pointer hovers or a touch begins, keeps the object found and its ancestors as a
 * chain, and sends touches along it from the inside out. Other phases reuse the chain, so a drag
 * stays with the objects it began on.
 */
#include "platform/gpu/TouchRouter.hpp"

#include "platform/gpu/Sprite.hpp"

#include <algorithm>

namespace platform::gpu {

void TouchRouter::route(const host::Touch& input, DisplayObject& stage) {
    if (input.phase == TouchPhase::Hover || input.phase == TouchPhase::Began) {
        retarget(stage.hitTest(input.position));
    }
    // A new touch may land far from the last position, so it starts with no movement.
    const Point previous = input.phase == TouchPhase::Began ? input.position : _position;
    _position = input.position;
    // Must come after `retarget`, which reads the old value to decide whether objects left behind
    // need a null touch.
    _isHovering = input.phase == TouchPhase::Hover;
    if (_chain.empty()) {
        return;
    }

    const auto target = _chain.front().lock();
    const Touch touch{input.phase, input.position, previous, target.get()};
    for (const auto& link : _chain) {
        if (const auto object = link.lock()) {
            object->onTouch.dispatch(TouchEvent(&touch));
        }
    }
}

void TouchRouter::retarget(DisplayObject* target) {
    _formerChain.swap(_chain);
    _chain.clear();
    for (DisplayObject* object = target; object != nullptr; object = object->parent()) {
        _chain.push_back(object->weak_from_this());
    }
    if (!_isHovering) {
        return;
    }
    for (const auto& link : _formerChain) {
        const auto object = link.lock();
        if (object && std::ranges::none_of(_chain, [&object](const auto& kept) { return kept.lock() == object; })) {
            object->onTouch.dispatch(TouchEvent(nullptr));
        }
    }
}

} // namespace platform::gpu
