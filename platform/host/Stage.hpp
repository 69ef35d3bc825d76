#pragma once

#include "platform/core/Signal.hpp"
#include "platform/host/Cursors.hpp"
#include "platform/host/Events.hpp"
#include "platform/host/Gamepads.hpp"
#include "platform/host/Window.hpp"

#include <deque>
#include <optional>

namespace platform::host {

/// The surface that the game draws on and takes its input from, in pixels from the top left.
///
/// The game listens to its signals. A host (WindowHost, HeadlessHost or a test) feeds it and acts on what the game
/// has asked of it; by itself it needs neither a display nor GL.
class Stage {
public:
    /// Reports this first size in the first tick.
    Stage(int width, int height);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] Point pointer() const { return _pointer; }
    [[nodiscard]] bool isActive() const { return _isActive; }

    Signal<> onResize;
    Signal<> onActivate;
    Signal<> onDeactivate;

    /// Listeners take a priority and may stop the event. A release is onPointerUp, onClick, then onTouch.
    Signal<PointerEvent&> onPointerDown;
    Signal<PointerEvent&> onPointerMove;
    Signal<PointerEvent&> onPointerUp;
    Signal<PointerEvent&> onClick;
    /// A press that was stopped begins no touch.
    Signal<const Touch&> onTouch;
    /// A held key repeats onKeyDown.
    Signal<KeyEvent&> onKeyDown;
    Signal<KeyEvent&> onKeyUp;

    /// Time to draw a frame into `framebuffer`. Layers draw in the order of their priority, highest first.
    Signal<> onDraw;
    /// The GL name of the target. Its first row is the bottom of the stage.
    unsigned framebuffer = 0;

    Cursors cursors;
    Gamepads gamepads;
    /// The desktop window, when there is one.
    std::optional<Window> window;
    /// Desktop full screen, which the host follows. The host sets it too when the player (F11, Alt+Enter) or the
    /// desktop changes it.
    bool isFullscreen = false;
    double dotsPerInch = 96;

    // For hosts. Pointer and key input waits for a tick, and a tick takes at most one press or release.

    void postPointerDown(Point position) { _input.push_back({Input::Kind::Down, position}); }
    void postPointerUp(Point position) { _input.push_back({Input::Kind::Up, position}); }
    void postPointerMove(Point position);
    void postKeyDown(unsigned keyCode) { _input.push_back({Input::Kind::KeyDown, {}, keyCode}); }
    void postKeyUp(unsigned keyCode) { _input.push_back({Input::Kind::KeyUp, {}, keyCode}); }
    /// Reports a new size at once. An empty size is ignored.
    void resize(int width, int height);
    /// Reports a change at once. Going inactive releases the pointer, without a click.
    void setActive(bool active);

private:
    struct Input {
        enum class Kind { Move, Down, Up, KeyDown, KeyUp };

        Kind kind;
        Point position;
        unsigned keyCode = 0;
    };

    void deliverInput();
    void move();
    void press();
    void release(bool clicks);
    bool notify(const Signal<PointerEvent&>& signal) const;

    int _width;
    int _height;
    Point _pointer{-1, -1};
    bool _isSizeReported = false;
    bool _isActive = true;
    bool _isPointerDown = false;
    bool _isTouching = false;
    std::deque<Input> _input;
    Lifetime _lifetime;
};

} // namespace platform::host
