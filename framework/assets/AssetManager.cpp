/*
 * Passes asset requests on to one source object that the whole program shares. The source sits in
 * a function-local static, starts as a plain AbstractAssetSource, and is swapped by
 * setAssetSource, so later calls reach the new one. Building a cache file and registering the
 * aliases do not involve the source.
 */
#include "framework/assets/AssetManager.hpp"

#include "platform/amf/Traits.hpp"

namespace com::pellbrook::assets {

namespace {

// Built at the first call, so a request made while other statics are still being set up already
// finds a source. It returns the pointer by reference, which is what lets setAssetSource replace
// it.
std::unique_ptr<AbstractAssetSource>& installed() {
    static auto source = std::make_unique<AbstractAssetSource>();
    return source;
}

} // namespace

// Destroys the old source, so pointers into data that it owned must not be kept across this call.
// `source` must not be null, because the forwarding methods dereference it without a test.
void AssetManager::setAssetSource(std::unique_ptr<AbstractAssetSource> source) {
    installed() = std::move(source);
}

void AssetManager::addAssetTypeSource(const std::string& type, const std::string& folder) {
    installed()->addAssetTypeSource(type, folder);
}

std::string AssetManager::getAssetPath(const std::string& id) {
    return installed()->getAssetPath(id);
}

bool AssetManager::hasAsset(const std::string& id) {
    return installed()->hasAsset(id);
}

std::vector<std::string> AssetManager::listAssetsInPath(const std::string& path, bool useType) {
    return installed()->listAssetsInPath(path, useType);
}

std::optional<Bytes> AssetManager::getByteArray(const std::string& id) {
    return installed()->getByteArray(id);
}

// Goes through getByteArray, so text comes from the same places as other bytes. An asset that
// exists but is empty still gives a value, not nullopt.
std::optional<std::string> AssetManager::getStringFromBytes(const std::string& id) {
    const std::optional<Bytes> bytes = getByteArray(id);
    return bytes ? std::optional<std::string>(platform::asText(*bytes)) : std::nullopt;
}

SoundHandle AssetManager::loadSound(const std::string& id) {
    return installed()->loadSound(id);
}

void AssetManager::loadImage(const std::string& id, OnImage onLoad, const std::string& name, bool assetMovie) {
    installed()->loadImage(id, std::move(onLoad), name, assetMovie);
}

void AssetManager::loadImageList(const AssetList& list, OnImageList onLoad) {
    installed()->loadImageList(list, std::move(onLoad));
}

void AssetManager::unloadAssetMovie(const std::string& name) {
    installed()->unloadAssetMovie(name);
}

const Bitmap* AssetManager::getClassFromAssetMovie(const std::string& name, const std::string& className) {
    return installed()->getClassFromAssetMovie(name, className);
}

std::string AssetManager::describe(const std::string& id) {
    return installed()->describe(id);
}

const AssetCache* AssetManager::assetCache() {
    return installed()->assetCache();
}

void AssetManager::loadAssetCache(const std::string& id, bool compressed) {
    installed()->loadAssetCache(id, compressed);
}

void AssetManager::loadSpecialCache(const std::string& id) {
    installed()->loadSpecialCache(id);
}

void AssetManager::setAssetCache(AssetCache cache) {
    installed()->setAssetCache(std::move(cache));
}

void AssetManager::setAssetCacheBytes(ByteView bytes, bool compressed) {
    installed()->setAssetCacheBytes(bytes, compressed);
}

void AssetManager::cacheAsset(const std::string& id) {
    installed()->cacheAsset(id);
}

void AssetManager::cacheAllAssetsInPath(const std::string& path, bool useType) {
    installed()->cacheAllAssetsInPath(path, useType);
}

void AssetManager::uncacheAsset(const std::string& id) {
    installed()->uncacheAsset(id);
}

void AssetManager::clearAssetCache() {
    installed()->clearAssetCache();
}

// Works on the cache passed in, not on the installed one. To save the current cache, test
// assetCache() for null and pass what it points to.
Bytes AssetManager::getCacheBytes(const AssetCache& cache, bool compressed) {
    return encodeAssetCache(cache, compressed);
}

void AssetManager::registerClasses() {
    for (const std::string_view alias : {amf::DICTIONARY_ALIAS, amf::BYTES_ALIAS, amf::STRING_ALIAS}) {
        amf::registerClassAlias(alias);
    }
}

} // namespace com::pellbrook::assets
