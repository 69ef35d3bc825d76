#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/host/Events.hpp"

namespace platform::gpu {

class DisplayObject;

using host::TouchPhase;

/// The mouse or one finger at one moment.
struct Touch {
    TouchPhase phase = TouchPhase::Hover;
    Point global;   ///< Stage pixels.
    Point previous; ///< Stage pixels, at the event before.
    /// What lies under a hover, or lay under the touch when it began; null when that is gone.
    DisplayObject* target = nullptr;

    /// Where the touch is, in the coordinates of `space`.
    [[nodiscard]] Point location(const DisplayObject& space) const;
    /// How far it has moved since the event before, in the coordinates of `space`.
    [[nodiscard]] Point movement(const DisplayObject& space) const;
};

/// Goes to the touched object and then to each of its ancestors.
///
/// A touch stays with the objects that heard it begin until it ends, even when they are moved elsewhere in the tree.
class TouchEvent {
public:
    explicit TouchEvent(const Touch* touch) : _touch(touch) {}

    /// The touch on the listening object. Null tells it that the pointer which hovered over it has left.
    [[nodiscard]] const Touch* touch() const { return _touch; }

private:
    const Touch* _touch;
};

} // namespace platform::gpu
