#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

namespace platform {

/// The value of an environment variable; `fallback` when it is unset or empty.
[[nodiscard]] inline std::string environmentValue(const char* variable, std::string_view fallback = {}) {
    const char* value = std::getenv(variable);
    return std::string(value != nullptr && *value != '\0' ? value : fallback);
}

} // namespace platform
