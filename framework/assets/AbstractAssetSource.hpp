/*
 * Declares the base that holds an asset source's caches, type folders and asset movies, and marks
 * the steps that a subclass may replace. The caches are optional, so having none differs from
 * having an empty one. The base's `getByteArray` does not look in them: a subclass that should
 * serve cached assets has to call `cachedBytes` itself. `typeFolders` likewise gives it the
 * folders entered through `addAssetTypeSource`.
 */
#pragma once

#include "framework/Prelude.hpp"
#include "framework/assets/AssetCache.hpp"
#include "framework/assets/LoadedImage.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform::sound {
// A declaration is enough for `SoundHandle`, as a shared pointer may name an incomplete type.
class Sound;
}

namespace com::pellbrook::assets {

using SoundHandle = std::shared_ptr<const sound::Sound>;

/// Turns asset ids into bytes, sounds and images. The base finds nothing by itself: a real source supplies
/// `getAssetPath`, `listAssetsInPath`, `hasAsset` and `getByteArray`, and everything else works through those.
/// `AssetManager` describes each operation.
class AbstractAssetSource {
public:
    virtual ~AbstractAssetSource() = default;

    // Null while there is no cache. The pointer leads into this object, so fetch it again after
    // the cache is cleared or replaced.
    [[nodiscard]] virtual const AssetCache* assetCache() const;
    [[nodiscard]] virtual const AssetCache* specialCache() const;
    [[nodiscard]] virtual std::string getAssetPath(const std::string& id) const;
    [[nodiscard]] std::string describe(const std::string& id) const;

    virtual void cacheAsset(const std::string& id);
    virtual void uncacheAsset(const std::string& id);
    virtual void clearAssetCache();
    virtual void loadAssetCache(const std::string& id, bool compressed = false);
    virtual void loadSpecialCache(const std::string& id);
    virtual void cacheAllAssetsInPath(const std::string& path, bool useType = false);
    virtual void setAssetCache(AssetCache cache);
    virtual void setAssetCacheBytes(ByteView bytes, bool compressed = false);

    [[nodiscard]] virtual std::vector<std::string> listAssetsInPath(const std::string& path,
                                                                    bool useType = false) const;
    virtual void addAssetTypeSource(const std::string& type, const std::string& folder);
    [[nodiscard]] virtual bool hasAsset(const std::string& id) const;
    [[nodiscard]] virtual std::optional<Bytes> getByteArray(const std::string& id) const;

    [[nodiscard]] virtual SoundHandle loadSound(const std::string& id);
    virtual void loadImage(const std::string& id, OnImage onLoad, const std::string& name = {},
                           bool assetMovie = false);
    [[nodiscard]] virtual std::map<std::string, SoundHandle> loadSoundList(const AssetList& list);
    virtual void loadImageList(const AssetList& list, OnImageList onLoad);

    virtual void unloadAssetMovie(const std::string& name);
    [[nodiscard]] virtual const Bitmap* getClassFromAssetMovie(const std::string& name,
                                                               const std::string& className) const;

protected:
    // Each type occurs once, because `addAssetTypeSource` searches before it adds.
    struct TypeFolder {
        std::string type;
        std::string folder;
    };

    /// In the order in which the types were first entered.
    [[nodiscard]] const std::vector<TypeFolder>& typeFolders() const { return _typeFolders; }
    /// The asset's bytes in the special cache, else in the asset cache, else null.
    [[nodiscard]] const Bytes* cachedBytes(const std::string& id) const;

private:
    // The origin given for a cache that the caller handed over directly, with no asset id to name
    // it by.
    static constexpr const char* UNNAMED_CACHE = "the asset cache";

    [[nodiscard]] std::optional<AssetCache> readCacheFile(const std::string& id, bool compressed) const;

    std::optional<AssetCache> _assetCache;
    std::string _assetCacheOrigin = UNNAMED_CACHE;
    std::optional<AssetCache> _specialCache;
    ImageList _assetMovies;
    std::vector<TypeFolder> _typeFolders;
    // Keep this last: members are destroyed in reverse order, so it ends before the movies and
    // caches that a late image answer could touch.
    Lifetime _lifetime;
};

} // namespace com::pellbrook::assets
