#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// The class of the current screen, or "none".
[[nodiscard]] std::string screenName();
/// The classes of the overlays on show, the topmost last.
[[nodiscard]] std::vector<std::string> overlayNames();

/// What the game is doing and what it keeps alive, as one line of JSON.
[[nodiscard]] std::string stateText();

/// Whether the state's `key` is `value`; a list must hold it, or be empty for "none". "!value" asks for the
/// opposite, and ">number" for a greater number. Nothing holds of a key that the state lacks, not even an opposite.
[[nodiscard]] bool stateIs(const std::string& key, std::string_view value);

} // namespace drive
