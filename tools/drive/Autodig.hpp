#pragma once

#include "tools/drive/Driver.hpp"

#include <iosfwd>

namespace drive {

/// Ends the mega dig on show like a player who cannot tell a skull from a bone: tries one shape after another in each
/// slot.
void fillDigSlots(Driver& driver);

/// From the board of buttons that ends a dig, plays that many mega digs by the pointer, or fewer if the museum fills.
/// Writes "celebrated CODE" for each page that it passes. Raises an error when the game does not answer.
void autodig(Driver& driver, int digs, std::ostream& output);

} // namespace drive
