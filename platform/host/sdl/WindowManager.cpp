#include "platform/host/sdl/WindowManager.hpp"

#include "platform/host/sdl/X11Properties.hpp"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace platform::host {
namespace {

// How a client asks for a change of _NET_WM_STATE.
constexpr long STATE_REMOVE = 0;
constexpr long STATE_ADD = 1;
constexpr long FROM_APPLICATION = 1;

bool contains(const std::vector<Atom>& atoms, Atom atom) {
    return std::ranges::find(atoms, atom) != atoms.end();
}

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

/// An X desktop, with or without a window manager.
struct WindowManager::Desktop {
    Display* display;
    ::Window window;
    Atom supported;
    Atom state;
    Atom fullscreen;
    Atom maximisedAcross;
    Atom maximisedDown;
    /// The window manager, by its own window, that let a request for full screen go unanswered.
    ::Window unanswering = None;
    /// The window covers the display by itself.
    bool isCovering = false;

    static std::optional<Desktop> of(SDL_Window* sdlWindow) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(sdlWindow, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
            return std::nullopt;
        }
        Display* const display = info.info.x11.display;
        return Desktop{display,
                       info.info.x11.window,
                       XInternAtom(display, "_NET_SUPPORTED", False),
                       XInternAtom(display, "_NET_WM_STATE", False),
                       XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False),
                       XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False),
                       XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False)};
    }

    [[nodiscard]] bool isManaged() const { return x11::runningWindowManager(display).has_value(); }

    /// A window manager runs that says it takes requests for full screen, and has not let one go unanswered.
    [[nodiscard]] bool takesFullscreen() const {
        const std::optional<::Window> manager = x11::runningWindowManager(display);
        return manager && *manager != unanswering &&
               contains(x11::atomList(display, DefaultRootWindow(display), supported), fullscreen);
    }

    /// What the window manager has made of the window. One that has gone leaves what it made last behind.
    [[nodiscard]] State read() const {
        const std::vector<Atom> atoms = x11::atomList(display, window, state);
        return {contains(atoms, fullscreen), contains(atoms, maximisedAcross) && contains(atoms, maximisedDown)};
    }

    void ask(bool isFullscreen) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = state;
        event.xclient.format = 32;
        event.xclient.data.l[0] = isFullscreen ? STATE_ADD : STATE_REMOVE;
        event.xclient.data.l[1] = static_cast<long>(fullscreen);
        event.xclient.data.l[3] = FROM_APPLICATION;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask,
                   &event);
        XFlush(display);
    }

    /// Straight through Xlib: SDL would still move the window by the frame of a window manager that has gone.
    void cover(const SDL_Rect& area) {
        isCovering = true;
        XMoveResizeWindow(display, window, area.x, area.y, area.w, area.h);
        XRaiseWindow(display, window);
        XFlush(display);
    }

    void putBack(const Rect& bounds) {
        isCovering = false;
        XMoveResizeWindow(display, window, whole(bounds.x), whole(bounds.y), whole(bounds.width), whole(bounds.height));
        XFlush(display);
    }

    /// With no window manager to tell, the window drops the state that the last one left on it, lest the next take it
    /// up again.
    void forgetLeftState() const { XDeleteProperty(display, window, state); }
};

WindowManager::WindowManager(SDL_Window* window) : _window(window) {
    if (auto desktop = Desktop::of(window)) {
        _desktop = std::make_unique<Desktop>(*desktop);
    }
}

WindowManager::~WindowManager() = default;

WindowManager::State WindowManager::state() const {
    if (!_desktop) {
        const Uint32 flags = SDL_GetWindowFlags(_window);
        return {(flags & SDL_WINDOW_FULLSCREEN) != 0, (flags & SDL_WINDOW_MAXIMIZED) != 0};
    }
    const State made = _desktop->read();
    if (!_desktop->isManaged()) {
        // Nothing keeps the window maximised now, but what covers the display still does.
        return {_desktop->isCovering || made.isFullscreen, false};
    }
    return {_desktop->isCovering || made.isFullscreen, made.isMaximised};
}

void WindowManager::setFullscreen(bool fullscreen, const Rect& windowed) {
    if (!_desktop) {
        SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    } else if (fullscreen) {
        if (_desktop->takesFullscreen()) {
            _desktop->ask(true);
        } else {
            coverDisplay();
        }
    } else if (_desktop->isManaged()) {
        if (_desktop->isCovering) {
            _desktop->putBack(windowed);
        }
        _desktop->ask(false);
    } else if (state().isFullscreen) {
        _desktop->forgetLeftState();
        _desktop->putBack(windowed);
    }
}

void WindowManager::coverDisplay() {
    SDL_Rect area{};
    if (!_desktop || _desktop->isCovering || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window), &area) != 0) {
        return;
    }
    _desktop->unanswering = x11::runningWindowManager(_desktop->display).value_or(None);
    _desktop->cover(area);
}

} // namespace platform::host
