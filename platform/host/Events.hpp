#pragma once

#include "platform/core/Geometry.hpp"

namespace platform::host {

/// An event that a listener may keep from those after it.
struct Event {
    void stopPropagation() { isStopped = true; }
    void preventDefault() { isDefaultPrevented = true; }

    bool isStopped = false;
    bool isDefaultPrevented = false;
};

/// The mouse or the first finger. Positions are stage pixels from the top left.
struct PointerEvent : Event {
    Point position;
};

enum class TouchPhase { Hover, Began, Moved, Ended };

/// The same pointer told as touches: every Began is followed by one Ended.
struct Touch {
    TouchPhase phase = TouchPhase::Hover;
    Point position;
};

struct KeyEvent : Event {
    /// See Keys.hpp.
    unsigned keyCode = 0;
};

} // namespace platform::host
