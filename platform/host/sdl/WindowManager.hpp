#pragma once

#include <SDL.h>

#include <memory>

namespace platform::host {

/// What the desktop's window manager has made of the window, and what the window asks of it.
///
/// SDL keeps its own idea of full screen, which a window manager's full screen (from its menu, a key of its own or
/// another program) never reaches. Where the window manager can be asked directly, this asks and reads it there,
/// so that full screen means one thing whoever asked for it. Elsewhere it goes through SDL.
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
    /// Asks for full screen on the window's display, or for the window as it was before. It follows later.
    void setFullscreen(bool fullscreen);

private:
    struct Desktop;

    SDL_Window* _window;
    std::unique_ptr<Desktop> _desktop;
};

} // namespace platform::host
