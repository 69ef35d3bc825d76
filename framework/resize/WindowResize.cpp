#include "framework/resize/WindowResize.hpp"

#include "platform/host/Window.hpp"

#include <cmath>

namespace com::pellbrook::resize {
namespace {

// The host does not report the sizes that we set ourselves, so this cannot feed on itself.
void onResizing(host::Window& window, host::ResizingEvent& event) {
    event.preventDefault();
    window.bounds = event.after;
    if (std::round(event.after.width) != std::round(event.before.width)) {
        WindowResize::adjustSize(window);
    } else {
        window.bounds.width = event.after.height * WindowResize::aspectRatio;
    }
}

} // namespace

void WindowResize::addWindow(host::Window* window, double ratio) {
    if (window != nullptr) {
        window->onResizing.add(Lifetime::forever(),
                               [window](host::ResizingEvent& event) { onResizing(*window, event); });
    }
    if (ratio > 0) {
        aspectRatio = ratio;
    }
}

void WindowResize::adjustSize(host::Window& window) {
    window.bounds.height = window.bounds.width / aspectRatio;
}

} // namespace com::pellbrook::resize
