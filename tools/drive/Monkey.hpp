#pragma once

#include "tools/drive/Driver.hpp"

#include <iosfwd>

namespace drive {

/// Taps, drags, resizes and changes focus at random for at least that many ticks, and draws a frame now and then. It
/// presses no key. Afterwards it prints its `Logbook`.
void monkey(Driver& driver, int ticks, std::ostream& output);

} // namespace drive
