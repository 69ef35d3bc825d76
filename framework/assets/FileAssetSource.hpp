#pragma once

#include "framework/assets/AbstractAssetSource.hpp"

namespace com::pellbrook::assets {

/// Serves an asset from the caches, or else from the file root + type folder + id.
class FileAssetSource : public AbstractAssetSource {
public:
    static const std::string appPrefix;

    /// `assetPath` is the root, ending in "/". With `escapePath` it lies in the application folder and assets have
    /// "app:/" addresses; without, it is a native path.
    explicit FileAssetSource(std::string assetPath = {}, bool escapePath = true);

    [[nodiscard]] std::string getAssetPath(const std::string& id) const override;
    [[nodiscard]] bool hasAsset(const std::string& id) const override;
    [[nodiscard]] std::optional<Bytes> getByteArray(const std::string& id) const override;
    [[nodiscard]] std::vector<std::string> listAssetsInPath(const std::string& path,
                                                            bool useType = false) const override;

private:
    /// An empty folder means that of the id's type.
    [[nodiscard]] std::string addressOf(const std::string& id, const std::string& folder) const;
    [[nodiscard]] std::string folderOf(const std::string& id) const;

    std::string _assetPath;
    bool _escapePath;
};

} // namespace com::pellbrook::assets
