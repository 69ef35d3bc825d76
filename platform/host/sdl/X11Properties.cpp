#include "platform/host/sdl/X11Properties.hpp"

#include <X11/Xatom.h>

#include <span>

namespace platform::host::x11 {
namespace {

constexpr long LONGEST_LIST = 1024;

/// While it lives, the errors of our own requests are passed over. The requests before it are waited for first, so
/// that an error of SDL's still reaches the handler that SDL set.
class ErrorsPassedOver {
public:
    explicit ErrorsPassedOver(Display* display) : _display(display) {
        XSync(_display, False);
        _previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ErrorsPassedOver(const ErrorsPassedOver&) = delete;
    ErrorsPassedOver& operator=(const ErrorsPassedOver&) = delete;
    ~ErrorsPassedOver() {
        XSync(_display, False);
        XSetErrorHandler(_previous);
    }

private:
    Display* _display;
    XErrorHandler _previous = nullptr;
};

/// The property's 32-bit items of that type.
std::vector<unsigned long> itemsOf(Display* display, ::Window window, Atom property, Atom wantedType) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, LONGEST_LIST, False, wantedType, &type, &format,
                                          &count, &remaining, &data);
    std::vector<unsigned long> items;
    // Xlib hands 32-bit items over as longs.
    if (status == Success && type == wantedType && format == 32 && data != nullptr) {
        const std::span listed(reinterpret_cast<const unsigned long*>(data), count);
        items.assign(listed.begin(), listed.end());
    }
    if (data != nullptr) {
        XFree(data);
    }
    return items;
}

std::optional<::Window> windowNamedBy(Display* display, ::Window window, Atom property) {
    const std::vector<unsigned long> items = itemsOf(display, window, property, XA_WINDOW);
    if (items.empty() || items.front() == None) {
        return std::nullopt;
    }
    return items.front();
}

} // namespace

std::vector<Atom> atomList(Display* display, ::Window window, Atom property) {
    return itemsOf(display, window, property, XA_ATOM);
}

std::optional<::Window> runningWindowManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const std::optional<::Window> named = windowNamedBy(display, DefaultRootWindow(display), check);
    if (!named) {
        return std::nullopt;
    }
    const ErrorsPassedOver passedOver(display); // the named window may be gone
    if (windowNamedBy(display, *named, check) != named) {
        return std::nullopt;
    }
    return named;
}

} // namespace platform::host::x11
