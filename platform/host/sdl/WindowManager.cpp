#include "platform/host/sdl/WindowManager.hpp"

#include "platform/host/sdl/X11Properties.hpp"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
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
    /// Where the window was before it covered the display itself.
    std::optional<XWindowAttributes> uncovered;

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

    /// What the window manager has made of the window. Without one, what it set last stays behind.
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

    /// Straight through Xlib: SDL would take off the frame of a window manager that has gone.
    void cover(const SDL_Rect& area) {
        XWindowAttributes before{};
        if (uncovered || XGetWindowAttributes(display, window, &before) == 0) {
            return;
        }
        uncovered = before;
        ::Window child = None;
        XTranslateCoordinates(display, window, before.root, 0, 0, &uncovered->x, &uncovered->y, &child);
        XMoveResizeWindow(display, window, area.x, area.y, area.w, area.h);
        XRaiseWindow(display, window);
        XFlush(display);
    }

    void uncover() {
        if (uncovered) {
            XMoveResizeWindow(display, window, uncovered->x, uncovered->y, uncovered->width, uncovered->height);
            XFlush(display);
            uncovered.reset();
        }
    }
};

WindowManager::WindowManager(SDL_Window* window) : _window(window) {
    if (auto desktop = Desktop::of(window)) {
        _desktop = std::make_unique<Desktop>(*desktop);
    }
}

WindowManager::~WindowManager() = default;

WindowManager::State WindowManager::state() const {
    const bool isMaximisedBySdl = (SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED) != 0;
    if (!_desktop) {
        return {(SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0, isMaximisedBySdl};
    }
    const bool isCovering = _desktop->uncovered.has_value();
    if (!_desktop->isManaged()) {
        return {isCovering, isMaximisedBySdl};
    }
    const State managed = _desktop->read();
    return {managed.isFullscreen || isCovering, managed.isMaximised};
}

void WindowManager::setFullscreen(bool fullscreen) {
    if (!_desktop) {
        SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    } else if (!fullscreen) {
        _desktop->uncover();
        if (_desktop->isManaged()) {
            _desktop->ask(false);
        }
    } else if (_desktop->takesFullscreen()) {
        _desktop->ask(true);
    } else {
        coverDisplay();
    }
}

void WindowManager::coverDisplay() {
    SDL_Rect area{};
    if (!_desktop || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window), &area) != 0) {
        return;
    }
    _desktop->unanswering = x11::runningWindowManager(_desktop->display).value_or(None);
    _desktop->cover(area);
}

} // namespace platform::host
