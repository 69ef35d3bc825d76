#pragma once

#include "platform/host/Stage.hpp"

#include <SDL.h>

namespace platform::host {

/// Keeps the real window and the stage's idea of it in step.
class WindowKeeper {
public:
    WindowKeeper(SDL_Window* window, Stage& stage);

    /// Does what the game has asked for since the last call. The first call shows the window.
    void follow();
    void handle(const SDL_WindowEvent& event);

    [[nodiscard]] double refreshRate() const { return _refreshRate; }

private:
    void show();
    void applyBounds();
    void offerResize();
    void readDisplay();
    void reportSize();
    [[nodiscard]] Rect actualBounds() const;
    [[nodiscard]] Rect usableArea() const;

    SDL_Window* _window;
    Stage& _stage;
    Rect _applied;
    /// When the size last changed, until the game has been asked about it.
    std::optional<Milliseconds> _resizedAt;
    /// The size that the game last turned down. A window manager that insists on it has the last word.
    Point _refusedSize;
    double _refreshRate = 0;
    bool _isShown = false;
    bool _isFullscreen = false;
};

} // namespace platform::host
