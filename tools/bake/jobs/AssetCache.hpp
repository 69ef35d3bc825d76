#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace bake {

/// Makes "cch/android.cch" hold the clips and descriptions among `files`, which are paths below the assets folder.
/// The game prefers an entry to its file, so every bake ends with this.
void renewAssetCache(const std::filesystem::path& assetsFolder, const std::set<std::string>& files);

} // namespace bake
