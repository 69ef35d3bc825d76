#include "platform/host/sdl/WindowManager.hpp"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace platform::host {
namespace {

// How a client asks for a change of _NET_WM_STATE.
constexpr long STATE_REMOVE = 0;
constexpr long STATE_ADD = 1;
constexpr long FROM_APPLICATION = 1;
constexpr long LONGEST_ATOM_LIST = 1024;

std::vector<Atom> atomList(Display* display, ::Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, LONGEST_ATOM_LIST, False, XA_ATOM, &type,
                                          &format, &count, &remaining, &data);
    std::vector<Atom> atoms;
    if (status == Success && type == XA_ATOM && format == 32 && data != nullptr) {
        const std::span listed(reinterpret_cast<const Atom*>(data), count);
        atoms.assign(listed.begin(), listed.end());
    }
    if (data != nullptr) {
        XFree(data);
    }
    return atoms;
}

} // namespace

/// An X desktop whose window manager takes requests for full screen.
struct WindowManager::Desktop {
    Display* display;
    ::Window window;
    Atom state;
    Atom fullscreen;
    Atom maximisedAcross;
    Atom maximisedDown;

    static std::optional<Desktop> of(SDL_Window* sdlWindow) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(sdlWindow, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
            return std::nullopt;
        }
        Display* const display = info.info.x11.display;
        const Desktop desktop{display,
                              info.info.x11.window,
                              XInternAtom(display, "_NET_WM_STATE", False),
                              XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False),
                              XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False),
                              XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False)};
        const std::vector<Atom> supported =
            atomList(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTED", False));
        if (std::ranges::find(supported, desktop.fullscreen) == supported.end()) {
            return std::nullopt;
        }
        return desktop;
    }

    [[nodiscard]] State read() const {
        const std::vector<Atom> atoms = atomList(display, window, state);
        const auto has = [&atoms](Atom atom) { return std::ranges::find(atoms, atom) != atoms.end(); };
        return {has(fullscreen), has(maximisedAcross) && has(maximisedDown)};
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
};

WindowManager::WindowManager(SDL_Window* window) : _window(window) {
    if (auto desktop = Desktop::of(window)) {
        _desktop = std::make_unique<Desktop>(*desktop);
    }
}

WindowManager::~WindowManager() = default;

WindowManager::State WindowManager::state() const {
    if (_desktop) {
        return _desktop->read();
    }
    const Uint32 flags = SDL_GetWindowFlags(_window);
    return {(flags & SDL_WINDOW_FULLSCREEN) != 0, (flags & SDL_WINDOW_MAXIMIZED) != 0};
}

void WindowManager::setFullscreen(bool fullscreen) {
    if (_desktop) {
        _desktop->ask(fullscreen);
    } else {
        SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

} // namespace platform::host
