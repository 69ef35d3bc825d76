#pragma once

#include <algorithm>
#include <vector>

namespace bench {

/// `share` is from 0 to 1, and there must be at least one value.
template <typename Value>
[[nodiscard]] double percentile(std::vector<Value> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

} // namespace bench
