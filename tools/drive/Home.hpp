#pragma once

#include "tools/drive/Driver.hpp"

namespace drive {

/// From wherever the game is, goes to the hub with nothing open over it, by the pointer alone. A run is played to its
/// end, and so is a dig. Raises an error when there is no way out.
void goHome(Driver& driver);

} // namespace drive
