/*
 * Runs the main loop on the thread that calls run(). Each turn brings the real window in line with
 * the stage, drains SDL's queue, and then either ticks and draws or rests, depending on whether
 * the stage is active. The window keeper and the input feed work on the one Stage that the Loop
 * owns, so what an event changes there is seen by the ticks of the same turn.
 */
#include "platform/host/WindowHost.hpp"

#include "platform/core/Background.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/FramePacer.hpp"
#include "platform/host/sdl/CursorKeeper.hpp"
#include "platform/host/sdl/GlSurface.hpp"
#include "platform/host/sdl/InputFeed.hpp"
#include "platform/host/sdl/WindowKeeper.hpp"

#include <thread>

namespace platform::host {
namespace {

/// SDL polls a thousand times a second while it waits for an event with pads enabled; a sleep is far cheaper.
constexpr Milliseconds INACTIVE_SLEEP{50};

} // namespace

class WindowHost::Loop {
public:
    Loop(const std::string& title, int width, int height)
        : _surface(GlSurface::onDisplay(title, width, height)),
          _stage(width, height),
          _window(_surface->window(), _stage),
          _input(_surface->window(), _stage) {
        SDL_GL_SetSwapInterval(1);
        Background::setLockstep(false);
    }

    Stage& stage() { return _stage; }

    void run() {
        Milliseconds last = Clock::wall();
        while (!Application::isExiting()) {
            _window.follow();
            takeEvents();
            const Milliseconds now = Clock::wall();
            if (_stage.isActive()) {
                play(now - last);
            } else {
                rest();
            }
            // Moves on while resting too, so time away is not caught up: after ten minutes
            // inactive, the first play() gets about the 50 ms of the last rest, not 600,000 ms.
            last = now;
        }
    }

private:
    void takeEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                Application::exit();
            } else if (event.type == SDL_WINDOWEVENT) {
                _window.handle(event.window);
                _isStale = true;
            } else {
                _input.handle(event);
            }
        }
    }

    void play(Milliseconds elapsed) {
        _pacer.setRefreshRate(_window.refreshRate());
        const int ticks = _pacer.ticksDue(elapsed);
        if (ticks == 0) {
            // With no tick due there is nothing new to draw, and _isStale stays set until a later
            // draw.
            std::this_thread::sleep_for(_pacer.untilNextTick());
            return;
        }
        for (int i = 0; i < ticks && !Application::isExiting(); ++i) {
            Ticker::tick();
        }
        _cursor.follow(_stage.cursors);
        draw();
    }

    void rest() {
        if (_isStale) {
            draw();
        }
        std::this_thread::sleep_for(INACTIVE_SLEEP);
    }

    void draw() {
        _stage.onDraw.dispatch();
        SDL_GL_SwapWindow(_surface->window());
        _isStale = false;
    }

    // Declared first, so destroyed last: the window pointer that the members below hold stays
    // valid, and cursors and pads are released before SDL's video system shuts down.
    std::unique_ptr<GlSurface> _surface;
    Stage _stage;
    WindowKeeper _window;
    InputFeed _input;
    CursorKeeper _cursor;
    FramePacer _pacer;
    bool _isStale = false; // the window was resized or uncovered since the last frame
};

WindowHost::WindowHost(const std::string& title, int width, int height)
    : _loop(std::make_unique<Loop>(title, width, height)) {}

WindowHost::~WindowHost() {
    releaseNow(); // while its textures still have their context
}

Stage& WindowHost::stage() {
    return _loop->stage();
}

void WindowHost::run() {
    _loop->run();
}

} // namespace platform::host
