#pragma once

#include "framework/assets/AbstractAssetSource.hpp"

namespace com::pellbrook::assets {

/// The way to every packaged file, by an id such as "sfx/nudge.mp3". It forwards to the installed source; until one
/// is installed, nothing is found. A missing or damaged asset is answered with nothing, never with an error.
class AssetManager {
public:
    AssetManager() = delete;

    /// Images that the previous source was still decoding are never answered.
    static void setAssetSource(std::unique_ptr<AbstractAssetSource> source);
    /// Enters or replaces the folder ("mp3/") that holds the assets of a type ("mp3").
    static void addAssetTypeSource(const std::string& type, const std::string& folder);

    /// The address of the asset's file.
    [[nodiscard]] static std::string getAssetPath(const std::string& id);
    /// For a message about a damaged asset: its id, and the cache file if its bytes come from there.
    [[nodiscard]] static std::string describe(const std::string& id);
    [[nodiscard]] static bool hasAsset(const std::string& id);
    /// The files in and below a folder, relative to it. With `useType`, those below that path in every type folder.
    [[nodiscard]] static std::vector<std::string> listAssetsInPath(const std::string& path, bool useType = false);

    /// The caller's own copy, from the special cache, else the asset cache, else the file.
    [[nodiscard]] static std::optional<Bytes> getByteArray(const std::string& id);
    [[nodiscard]] static std::optional<std::string> getStringFromBytes(const std::string& id);
    /// Decoded afresh on every call: as WAV if the id ends in "wav", else as MP3.
    [[nodiscard]] static SoundHandle loadSound(const std::string& id);

    /// Decodes on a worker and answers in a later tick; for a missing asset it answers before it returns.
    /// With `assetMovie` the result is also kept under the name.
    static void loadImage(const std::string& id, OnImage onLoad, const std::string& name = {}, bool assetMovie = false);
    /// Answers once, after the last image. An empty list is never answered.
    static void loadImageList(const AssetList& list, OnImageList onLoad);
    static void unloadAssetMovie(const std::string& name);
    /// A named picture of a kept asset movie, or null.
    [[nodiscard]] static const Bitmap* getClassFromAssetMovie(const std::string& name, const std::string& className);

    /// Null while there is none.
    [[nodiscard]] static const AssetCache* assetCache();
    /// A cache file that is missing or damaged leaves no cache.
    static void loadAssetCache(const std::string& id, bool compressed = false);
    static void loadSpecialCache(const std::string& id);
    static void setAssetCache(AssetCache cache);
    static void setAssetCacheBytes(ByteView bytes, bool compressed = false);
    static void cacheAsset(const std::string& id);
    static void cacheAllAssetsInPath(const std::string& path, bool useType = false);
    static void uncacheAsset(const std::string& id);
    static void clearAssetCache();
    /// The content of a cache file.
    [[nodiscard]] static Bytes getCacheBytes(const AssetCache& cache, bool compressed = false);

    /// Registers the aliases of the types in a cache file. Further calls change nothing.
    static void registerClasses();
};

} // namespace com::pellbrook::assets
