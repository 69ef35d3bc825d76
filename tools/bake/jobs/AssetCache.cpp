#include "tools/bake/jobs/AssetCache.hpp"

#include "framework/assets/AssetManager.hpp"
#include "tools/bake/jobs/Files.hpp"
#include "tools/bake/jobs/Job.hpp"

namespace bake {

void renewAssetCache(const std::filesystem::path& assetsFolder, const std::set<std::string>& files) {
    using com::pellbrook::assets::AssetManager;

    // Only the many small files: the cache stays in memory for as long as the game runs.
    com::pellbrook::assets::AssetCache cache;
    for (const std::string& file : files) {
        const auto content =
            file.ends_with(".amf") || file.ends_with(".xml") ? readFile(assetsFolder / file) : std::nullopt;
        if (content) {
            cache[file.substr(file.find('/') + 1)] = platform::toBytes(*content);
        }
    }
    const std::filesystem::path cacheFile = assetsFolder / assetFile("cch/android.cch");
    const platform::Bytes bytes = AssetManager::getCacheBytes(cache);
    if (readFile(cacheFile) != platform::asText(bytes)) {
        writeFile(cacheFile, platform::asText(bytes));
    }
}

} // namespace bake
