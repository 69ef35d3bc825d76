/*
 * Shared by entries and loaders: reads an asset's bytes, builds the options for its texture and
 * words the error when either fails to load it.
 */
#include "framework/texture/TextureFiles.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/texture/TextureManager.hpp"

#include <stdexcept>

namespace com::pellbrook::texture {

void raiseUnreadable(const std::string& filename, const std::string& reason) {
    throw std::runtime_error("Couldn't load texture " + filename + ": " + reason);
}

Bytes readTextureFile(const std::string& filename) {
    auto bytes = assets::AssetManager::getByteArray(filename);
    if (!bytes) {
        raiseUnreadable(filename, "no such file");
    }
    return std::move(*bytes);
}

gpu::TextureOptions textureOptions(double scale) {
    // A manager scale of 2 and an argument of 0.5 give 1.
    return {TextureManager::scale * scale, TextureManager::useMipMaps};
}

} // namespace com::pellbrook::texture
