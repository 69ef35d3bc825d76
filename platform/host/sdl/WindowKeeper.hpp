#pragma once

#include "platform/host/Stage.hpp"
#include "platform/host/sdl/WindowManager.hpp"

#include <SDL.h>

namespace platform::host {

/// Keeps the real window and the stage's idea of it in step.
///
/// The window fits the display's usable area with the frame that the window manager puts around it. While the
/// window manager has it full screen or maximised, the window's size is the desktop's business, not the game's.
class WindowKeeper {
public:
    WindowKeeper(SDL_Window* window, Stage& stage);

    /// Does what the game has asked for since the last call. The first call shows the window.
    void follow();
    void handle(const SDL_WindowEvent& event);

    [[nodiscard]] double refreshRate() const { return _refreshRate; }

private:
    /// The window manager's frame around the content, in the desktop's units.
    struct Frame {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;

        constexpr bool operator==(const Frame&) const = default;
    };

    void show();
    void learnFrame();
    /// Whether the window is as it was last asked to be: the window manager may have put its content there, or its
    /// frame.
    [[nodiscard]] bool isWhereAsked() const;
    void applyBounds();
    void offerResize();
    void readDisplay();
    /// A window manager tells of full screen by events, which one that has gone never sends.
    void awaitAnswer();
    /// Takes what the window manager has made of the window, and of full screen too unless a request awaits an answer.
    void readState();
    void reportSize();
    [[nodiscard]] bool isImposed() const { return _state.isFullscreen || _state.isMaximised; }
    [[nodiscard]] Rect actualBounds() const;
    [[nodiscard]] Rect usableArea() const;

    SDL_Window* _window;
    Stage& _stage;
    WindowManager _manager;
    WindowManager::State _state;
    Frame _frame;
    bool _isFrameKnown = false;
    /// What the game asked for before the window was first shown, to fit again once the frame is known.
    Rect _wanted;
    /// The bounds as the window last took them, from the game or from the desktop.
    Rect _applied;
    /// Where the window was last asked to be, so that a move by the player tells from one by the game.
    Rect _asked;
    /// When the size last changed, until the game has been asked about it.
    std::optional<Milliseconds> _resizedAt;
    /// The size that the game last turned down. A window manager that insists on it has the last word.
    Point _refusedSize;
    /// The player has resized the window, which the frame's arrival then leaves as it is.
    bool _isResizedByPlayer = false;
    double _refreshRate = 0;
    bool _isShown = false;
    /// Full screen as last asked of the window manager, and when, until it has answered.
    bool _isFullscreen = false;
    std::optional<Milliseconds> _askedAt;
};

} // namespace platform::host
