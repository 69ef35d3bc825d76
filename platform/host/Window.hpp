#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/core/Signal.hpp"
#include "platform/host/Events.hpp"

namespace platform::host {

/// The user is changing the window's size. Prevent the default and set `bounds` to choose another.
struct ResizingEvent : Event {
    Rect before;
    Rect after;
};

/// The desktop window as the game wants it. The host follows before the next frame, and shrinks a window that would
/// not fit the display, keeping its aspect.
struct Window {
    /// The content's place on the desktop, in the desktop's units; the frame lies outside it.
    Rect bounds;
    /// Shown by the desktop unless empty. Set it before the first frame.
    Bitmap icon;

    Signal<ResizingEvent&> onResizing;
};

} // namespace platform::host
