#pragma once

#include <string_view>

namespace bake {

/// Progress for a time between 0 and 1. It starts at 0 and ends at 1, and may leave that range on the way.
using Easing = double (*)(double time);

/// Raises `std::invalid_argument`, listing the names, when there is no such easing.
[[nodiscard]] Easing easingNamed(std::string_view name);

} // namespace bake
