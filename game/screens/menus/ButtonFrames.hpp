#pragma once

/// The frames of the menus' buttons that code chooses itself.

namespace com::marrowjet::haf {

constexpr int BUTTON_DOWN = 3;
constexpr int BUTTON_GREYED = 4;

/// The fund dig's button, once the museum is full and digs cost nothing.
constexpr int FREE_DIG_OFF = 5;
constexpr int FREE_DIG_OVER = 6;
constexpr int FREE_DIG_DOWN = 7;

} // namespace com::marrowjet::haf
