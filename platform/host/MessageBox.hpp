#pragma once

#include <string>

namespace platform::host {

/// Tells the player something that ends the game before it has a window, in a box of the desktop's own, since a game
/// started from a menu has no terminal to read. Returns once the box is dismissed, or at once without a display.
void showMessageBox(const std::string& title, const std::string& text);

} // namespace platform::host
