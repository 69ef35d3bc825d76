/*
 * Finds assets under a root folder, with a subfolder chosen by the text after the last dot of the
 * id. Lookups try the inherited caches first and then build an address, which is resolved to a
 * native path before the disk is touched.
 */
#include "framework/assets/FileAssetSource.hpp"

#include "platform/storage/Address.hpp"
#include "platform/storage/Files.hpp"

#include <algorithm>

namespace com::pellbrook::assets {

const std::string FileAssetSource::appPrefix{storage::APP_PREFIX};

FileAssetSource::FileAssetSource(std::string assetPath, bool escapePath)
    : _assetPath(std::move(assetPath)), _escapePath(escapePath) {}

std::string FileAssetSource::getAssetPath(const std::string& id) const {
    return addressOf(id, {});
}

// A cached asset counts as present even if no file stands behind it.
bool FileAssetSource::hasAsset(const std::string& id) const {
    return cachedBytes(id) != nullptr || storage::isFile(storage::resolveAddress(getAssetPath(id)));
}

std::optional<Bytes> FileAssetSource::getByteArray(const std::string& id) const {
    if (const Bytes* cached = cachedBytes(id)) {
        return *cached;
    }
    Result<Bytes> file = storage::readFile(storage::resolveAddress(getAssetPath(id)));
    return file ? std::optional(std::move(*file)) : std::nullopt;
}

std::vector<std::string> FileAssetSource::listAssetsInPath(const std::string& path, bool useType) const {
    if (!useType) {
        return storage::listFiles(storage::resolveAddress(getAssetPath(path)));
    }
    std::vector<std::string> ids;
    for (const TypeFolder& entry : typeFolders()) {
        const auto found = storage::listFiles(storage::resolveAddress(addressOf(path, entry.folder)));
        // Results are joined as they come, so a name found in two type folders is listed twice.
        ids.insert(ids.end(), found.begin(), found.end());
    }
    return ids;
}

std::string FileAssetSource::addressOf(const std::string& id, const std::string& folder) const {
    // With root "assets/" and "mp3/" entered for "mp3", the id "sfx/nudge.mp3" gives
    // "assets/mp3/sfx/nudge.mp3". The prefix is added after escaping, so it stays as it is.
    const std::string plain = _assetPath + (folder.empty() ? folderOf(id) : folder) + id;
    return _escapePath ? appPrefix + storage::escapePath(plain) : plain;
}

std::string FileAssetSource::folderOf(const std::string& id) const {
    const std::size_t dot = id.rfind('.');
    // "theme.v2.ogg" has the type "ogg"; an id without a dot is itself taken as the type. A type
    // that was not entered gives no folder, so the file is sought directly under the root.
    const std::string type = dot == std::string::npos ? id : id.substr(dot + 1);
    const auto entry = std::ranges::find(typeFolders(), type, &TypeFolder::type);
    return entry == typeFolders().end() ? std::string() : entry->folder;
}

} // namespace com::pellbrook::assets
