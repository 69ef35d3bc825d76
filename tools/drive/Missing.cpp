/*
 * Gathers the names of assets that were asked for and not found, leaving out paths known to need
 * no instance.
 */
#include "tools/drive/Missing.hpp"

#include "platform/core/Diagnostics.hpp"

#include <fnmatch.h>

#include <algorithm>
#include <array>

namespace drive {
namespace {

using platform::Missing;

/// As shell patterns.
constexpr std::array OPTIONAL_PATHS{// Click areas over unnamed art.
                                    "pickaxe", "dodo", "boneInfo[1-3]", "collectedBone[1-3]", "bone[1-4]", "head[1-3]",
                                    "percent", "data[0-9]*", "fin[0-9]*",
                                    // Only ever hidden, parked or reset.
                                    "bar.coin[1-4]", "death.dino", "alert", "collection.switchBtn",
                                    "shareBtn.share[A-Z]*"};

bool isOptional(const std::string& path) {
    return std::any_of(OPTIONAL_PATHS.begin(), OPTIONAL_PATHS.end(),
                       [&path](const char* pattern) { return fnmatch(pattern, path.c_str(), 0) == 0; });
}

} // namespace

std::vector<std::string> missingAssets() {
    std::vector<std::string> names = missingNames(Missing::Path);
    // The filter runs before textures and sounds are added, so one of those that shares a name
    // with an optional path is still reported.
    std::erase_if(names, isOptional);
    for (const Missing kind : {Missing::Texture, Missing::Sound}) {
        const std::vector<std::string> more = missingNames(kind);
        names.insert(names.end(), more.begin(), more.end());
    }
    return names;
}

} // namespace drive
