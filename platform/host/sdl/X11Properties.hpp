#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

/// What an X desktop's window manager tells of itself and of a window in window properties, read so that a window
/// named there which has gone ends nothing: Xlib's own answer to such an error would end the program.
namespace platform::host::x11 {

/// The property's atoms; none when it is missing, of another type, or on a window that has gone.
[[nodiscard]] std::vector<Atom> atomList(Display* display, ::Window window, Atom property);

/// The window manager's own window, while one runs that keeps to the desktop standard: the root window names a
/// window, and that window names itself. One that has gone leaves the root's properties behind, naming a window that
/// is gone too, or one that a later program has been given.
[[nodiscard]] std::optional<::Window> runningWindowManager(Display* display);

} // namespace platform::host::x11
