#pragma once

#include "tools/drive/Driver.hpp"

#include <iosfwd>

namespace drive {

/// Plays a script, a command to a line; "#" begins a comment. docs/testing.md lists the commands.
/// A bad line or a failed `until` raises an error that gives the line's number and the state.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

} // namespace drive
