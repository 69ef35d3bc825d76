#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace platform::host {

/// A key that is neither a letter nor a digit. Those have the ASCII code of the capital or the digit.
struct NamedKey {
    std::string_view name; ///< in lower case: "f6", "escape", "page_up"
    unsigned code;
};

constexpr unsigned KEY_ESCAPE = 27;

[[nodiscard]] std::span<const NamedKey> namedKeys();

/// The code of a named key, a letter or a digit, in either case.
[[nodiscard]] std::optional<unsigned> keyCodeOf(std::string_view name);

} // namespace platform::host
