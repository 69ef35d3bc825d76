/*
 * Builds caches, sounds and images on two lookups, `getByteArray` and `listAssetsInPath`, which
 * find nothing until a subclass overrides them. Each load fetches bytes through the virtual
 * `getByteArray` and hands them to a decoder. Failure comes back as null or as no cache, with a
 * line logged if decoding failed. Sounds and caches are ready on return, while images are decoded
 * in the background and answered through a callback.
 */
#include "framework/assets/AbstractAssetSource.hpp"

#include "platform/core/Background.hpp"
#include "platform/sound/Sound.hpp"

#include <algorithm>

namespace com::pellbrook::assets {

namespace {

/// The game runs as well without a cache, so a bad one is only worth a line.
std::optional<AssetCache> cacheOrNone(Result<AssetCache> cache, std::string_view origin) {
    if (!cache) {
        platform::warn("[AbstractAssetSource.loadAssetCache] No cache:", origin, "-", cache.error().message);
        return std::nullopt;
    }
    return std::move(*cache);
}

} // namespace

const AssetCache* AbstractAssetSource::assetCache() const {
    return _assetCache ? &*_assetCache : nullptr;
}

const AssetCache* AbstractAssetSource::specialCache() const {
    return _specialCache ? &*_specialCache : nullptr;
}

std::string AbstractAssetSource::getAssetPath(const std::string& id) const {
    return id;
}

std::string AbstractAssetSource::describe(const std::string& id) const {
    // With `hero.png` in a cache loaded from `main.dat`, this gives "hero.png in main.dat". The
    // special cache is not consulted.
    return _assetCache && _assetCache->contains(id) ? id + " in " + _assetCacheOrigin : id;
}

void AbstractAssetSource::cacheAsset(const std::string& id) {
    if (!_assetCache) {
        // The new cache stays even if the asset is then not found, so `assetCache()` is no longer
        // null.
        _assetCache.emplace();
    }
    // An entry already held is kept as it is; to read an asset afresh, uncache it first.
    if (_assetCache->contains(id)) {
        return;
    }
    if (std::optional<Bytes> bytes = getByteArray(id)) {
        _assetCache->emplace(id, std::move(*bytes));
    }
}

void AbstractAssetSource::uncacheAsset(const std::string& id) {
    if (_assetCache) {
        _assetCache->erase(id);
    }
}

void AbstractAssetSource::clearAssetCache() {
    _assetCache.reset();
}

void AbstractAssetSource::loadAssetCache(const std::string& id, bool compressed) {
    // The file is read while the old cache is still in place, so a subclass may find it there. If
    // reading fails, the old cache goes all the same and none takes its place.
    _assetCache = readCacheFile(id, compressed);
    _assetCacheOrigin = id;
}

void AbstractAssetSource::loadSpecialCache(const std::string& id) {
    _specialCache = readCacheFile(id, false);
}

void AbstractAssetSource::cacheAllAssetsInPath(const std::string& path, bool useType) {
    for (const std::string& id : listAssetsInPath(path, useType)) {
        cacheAsset(id);
    }
}

void AbstractAssetSource::setAssetCache(AssetCache cache) {
    _assetCache = std::move(cache);
    _assetCacheOrigin = UNNAMED_CACHE;
}

void AbstractAssetSource::setAssetCacheBytes(ByteView bytes, bool compressed) {
    _assetCache = cacheOrNone(decodeAssetCache(bytes, compressed), UNNAMED_CACHE);
    _assetCacheOrigin = UNNAMED_CACHE;
}

std::vector<std::string> AbstractAssetSource::listAssetsInPath(const std::string& /*path*/, bool /*useType*/) const {
    return {};
}

void AbstractAssetSource::addAssetTypeSource(const std::string& type, const std::string& folder) {
    const auto known = std::ranges::find(_typeFolders, type, &TypeFolder::type);
    if (known == _typeFolders.end()) {
        _typeFolders.push_back({type, folder});
    } else {
        // A known type gets the new folder but keeps its place in the order.
        known->folder = folder;
    }
}

bool AbstractAssetSource::hasAsset(const std::string& /*id*/) const {
    return false;
}

std::optional<Bytes> AbstractAssetSource::getByteArray(const std::string& /*id*/) const {
    return std::nullopt;
}

SoundHandle AbstractAssetSource::loadSound(const std::string& id) {
    std::optional<Bytes> bytes = getByteArray(id);
    if (!bytes) {
        return nullptr;
    }
    // The test is case-sensitive and everything else is taken for MP3, so `click.WAV` goes to the
    // MP3 decoder.
    const Result<SoundHandle> decoded =
        id.ends_with("wav") ? sound::Sound::fromWav(*bytes) : sound::Sound::fromMp3(std::move(*bytes));
    if (!decoded) {
        trace("[AbstractAssetSource.loadSound]", id, decoded.error().message);
        return nullptr;
    }
    return *decoded;
}

void AbstractAssetSource::loadImage(const std::string& id, OnImage onLoad, const std::string& name, bool assetMovie) {
    std::optional<Bytes> bytes = getByteArray(id);
    if (!bytes) {
        // This answer comes before `loadImage` returns, so a caller must be ready for its callback
        // to run inside the call.
        onLoad(nullptr, name);
        return;
    }
    const auto answer = [this, id, name, assetMovie, onLoad = std::move(onLoad)](const Result<ImageHandle>& image) {
        if (!image) {
            platform::warn("[AbstractAssetSource.loadImage] Cannot read", id, "-", image.error().message);
        } else if (assetMovie) {
            // Stored before the callback runs, so that the callback can already ask for the
            // movie's classes. An image that failed is not stored.
            _assetMovies[name] = *image;
        }
        onLoad(image ? *image : nullptr, name);
    };
    platform::Background::run(
        _lifetime, [file = std::move(*bytes)] { return decodeImage(file); }, answer);
}

std::map<std::string, SoundHandle> AbstractAssetSource::loadSoundList(const AssetList& list) {
    std::map<std::string, SoundHandle> sounds;
    for (const auto& [name, id] : list) {
        sounds[name] = loadSound(id);
    }
    return sounds;
}

void AbstractAssetSource::loadImageList(const AssetList& list, OnImageList onLoad) {
    // Each `loadImage` call gets its own copy of this callback, so the images gathered so far sit
    // behind a shared pointer. A failed image counts as a null entry: of three names with one
    // missing, the third answer still completes the list. An empty list gets no answer, since
    // nothing calls this.
    const auto collect = [images = std::make_shared<ImageList>(), count = list.size(),
                          onLoad = std::move(onLoad)](const ImageHandle& image, const std::string& name) {
        (*images)[name] = image;
        if (images->size() == count) {
            onLoad(*images);
        }
    };
    // A copy is walked, since an answer that comes at once may end the list's owner.
    for (const auto& [name, id] : AssetList(list)) {
        loadImage(id, collect, name);
    }
}

void AbstractAssetSource::unloadAssetMovie(const std::string& name) {
    _assetMovies.erase(name);
}

const Bitmap* AbstractAssetSource::getClassFromAssetMovie(const std::string& name, const std::string& className) const {
    const auto movie = _assetMovies.find(name);
    // The stored handle is not checked for null because `loadImage` stores only successful
    // results.
    if (movie == _assetMovies.end() || !movie->second->definitions.contains(className)) {
        return nullptr;
    }
    return &movie->second->definitions.at(className);
}

const Bytes* AbstractAssetSource::cachedBytes(const std::string& id) const {
    for (const AssetCache* cache : {specialCache(), assetCache()}) {
        if (cache != nullptr && cache->contains(id)) {
            return &cache->at(id);
        }
    }
    return nullptr;
}

std::optional<AssetCache> AbstractAssetSource::readCacheFile(const std::string& id, bool compressed) const {
    const std::optional<Bytes> file = getByteArray(id);
    // A missing file becomes an error of its own, so that it is logged in the same way as one that
    // cannot be decoded.
    return cacheOrNone(file ? decodeAssetCache(*file, compressed) : Error{"there is no such asset"}, id);
}

} // namespace com::pellbrook::assets
