#pragma once

#include <string>
#include <vector>

namespace drive {

/// The saved games that a run can start from.
[[nodiscard]] std::vector<std::string> progressNames();

/// Replaces the progress, and saves it. The catalogue must have been read.
void startFrom(const std::string& name);

} // namespace drive
