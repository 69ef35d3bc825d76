#pragma once

#include <string>

namespace platform::host {

/// Tells the player something that ends the game, in a box of the desktop's own, since a game started from a menu has
/// no terminal to read. Returns once the box is dismissed, or at once without a display.
void showMessageBox(const std::string& title, const std::string& text);

/// Asks whether to try something once more that failed, in a box with the two answers. False without a display, or
/// if the box is closed.
[[nodiscard]] bool askToRetry(const std::string& title, const std::string& text, const std::string& retry,
                              const std::string& giveUp);

} // namespace platform::host
