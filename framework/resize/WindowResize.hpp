#pragma once

#include "framework/Prelude.hpp"

namespace platform::host {
struct Window;
}

namespace com::pellbrook::resize {

/// Keeps a desktop window's content at one aspect while the user resizes it.
class WindowResize {
public:
    /// Width divided by height.
    static inline double aspectRatio = 16.0 / 9;

    /// A ratio above 0 becomes `aspectRatio`, also when there is no window.
    static void addWindow(host::Window* window, double ratio = -1);
    /// Gives the window the height that goes with its width.
    static void adjustSize(host::Window& window);
};

} // namespace com::pellbrook::resize
