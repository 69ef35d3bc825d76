#include "framework/texture/TextureLoader.hpp"

#include "framework/texture/TextureData.hpp"
#include "framework/texture/TextureFiles.hpp"
#include "platform/codec/Png.hpp"
#include "platform/core/Background.hpp"

#include <utility>

namespace com::pellbrook::texture {

TextureLoader::TextureLoader(double scale, OnTexture callback, int textureID)
    : _scale(scale), _callback(std::move(callback)), _textureID(textureID) {}

void TextureLoader::loadPNG(const std::string& filename, double localScale) {
    _scale *= localScale;
    const auto decode = [file = readTextureFile(filename)] { return codec::decodePng(file); };
    platform::Background::run(_lifetime, decode, [this, filename](Result<Bitmap> bitmap) {
        if (!bitmap) {
            raiseUnreadable(filename, bitmap.error().message);
        }
        answer(gpu::Texture::fromBitmap(*std::move(bitmap), textureOptions(_scale)));
    });
}

void TextureLoader::loadATF(const std::string& filename, TextureData& entry) {
    entry.getATFTexture(filename, _lifetime.guard([this](gpu::TexturePtr texture) { onLoadATF(std::move(texture)); }));
}

void TextureLoader::answer(gpu::TexturePtr texture) {
    if (const OnTexture callback = std::exchange(_callback, nullptr)) {
        callback(std::move(texture), _textureID);
    }
}

} // namespace com::pellbrook::texture
