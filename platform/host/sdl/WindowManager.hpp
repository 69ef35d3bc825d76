#pragma once

#include "platform/core/Geometry.hpp"

#include <SDL.h>

#include <memory>

namespace platform::host {

/// What the desktop's window manager has made of the window, and what the window asks of it.
///
/// SDL keeps its own idea of full screen, which a window manager's full screen (from its menu, a key of its own or
/// another program) never reaches. Where the window manager can be asked directly, this asks and reads it there,
/// so that full screen means one thing whoever asked for it. Whether one runs is asked again each time, as it may
/// come or go meanwhile. On an X desktop without one, SDL's full screen would change nothing but SDL's idea, so the
/// window covers the display itself, and leaves a full screen that a window manager which has gone left behind.
/// Elsewhere it goes through SDL.
class WindowManager {
public:
    struct State {
        bool isFullscreen = false;
        bool isMaximised = false;
    };

    explicit WindowManager(SDL_Window* window);
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager();

    [[nodiscard]] State state() const;
    /// Asks for full screen on the window's display, or for the window as it was before. It follows later. Where no
    /// window manager puts the window back, it goes to `windowed`.
    void setFullscreen(bool fullscreen, const Rect& windowed);
    /// For a request for full screen that the window manager has let go unanswered: the window covers the display
    /// itself, and asks that window manager no more.
    void coverDisplay();

private:
    struct Desktop;

    SDL_Window* _window;
    std::unique_ptr<Desktop> _desktop;
};

} // namespace platform::host
