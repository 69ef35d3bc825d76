#pragma once

#include "tools/drive/Driver.hpp"

namespace drive {

/// Taps, drags, resizes and changes focus at random for at least that many ticks. It presses no key.
void monkey(Driver& driver, int ticks);

} // namespace drive
