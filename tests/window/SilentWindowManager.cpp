// Says on the root window that it is the desktop's window manager and takes requests for full screen, then answers
// none, as a window manager that only says so would. It leaves the windows' own moves alone. Prints "ready" once it
// has said so, and waits to be ended; the root's properties stay behind, naming a window that is gone.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace {

void setWindow(Display* display, ::Window on, const char* property, ::Window value) {
    XChangeProperty(display, on, XInternAtom(display, property, False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
}

} // namespace

int main() {
    Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("No display\n", stderr);
        return 1;
    }
    const ::Window root = DefaultRootWindow(display);
    const ::Window own = XCreateSimpleWindow(display, root, -1, -1, 1, 1, 0, 0, 0);
    setWindow(display, own, "_NET_SUPPORTING_WM_CHECK", own);
    setWindow(display, root, "_NET_SUPPORTING_WM_CHECK", own);
    const std::array supported{XInternAtom(display, "_NET_WM_STATE", False),
                               XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)};
    XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported.data()), supported.size());
    XSync(display, False);
    std::puts("ready");
    std::fflush(stdout);
    while (true) {
        pause();
    }
}
