#pragma once

#include <string>
#include <vector>

namespace drive {

/// Every sound, texture and instance path that was asked for and not found, less the paths that need no instance.
[[nodiscard]] std::vector<std::string> missingAssets();

} // namespace drive
