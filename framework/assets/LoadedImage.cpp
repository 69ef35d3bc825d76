/*
 * Finds out what an image file is by trying it as a PNG and then as an asset cache of PNG files.
 */
#include "framework/assets/LoadedImage.hpp"

#include "framework/assets/AssetCache.hpp"
#include "platform/codec/Png.hpp"

namespace com::pellbrook::assets {

Result<ImageHandle> decodeImage(ByteView file) {
    const auto image = std::make_shared<LoadedImage>();
    Result<Bitmap> picture = codec::decodePng(file);
    if (picture) {
        image->bitmap = std::move(*picture);
        return ImageHandle(image);
    }
    const Result<AssetCache> movie = decodeAssetCache(file, false);
    if (!movie) {
        // A damaged picture fails both attempts, and the PNG error is the one reported.
        return picture.error();
    }
    for (const auto& [name, bytes] : *movie) {
        Result<Bitmap> definition = codec::decodePng(bytes);
        // One bad picture fails the whole movie.
        if (!definition) {
            return definition.error();
        }
        image->definitions[name] = std::move(*definition);
    }
    return ImageHandle(image);
}

} // namespace com::pellbrook::assets
