#pragma once

#include <string>
#include <string_view>

namespace drive {

/// What the game is doing and what it keeps alive, as one line of JSON.
[[nodiscard]] std::string stateText();

/// Whether the state's `key` is `value`; a list must hold it, or be empty for "none". "!value" asks for the
/// opposite, and ">number" for a greater number. A key that the state lacks is nothing.
[[nodiscard]] bool stateIs(const std::string& key, std::string_view value);

} // namespace drive
