#include "framework/texture/TextureLoader.hpp"

#include "framework/texture/TextureData.hpp"
#include "framework/texture/TextureFiles.hpp"
#include "platform/codec/Png.hpp"
#include "platform/core/Background.hpp"
#include "platform/gpu/PreparedBitmap.hpp"

#include <utility>

namespace com::pellbrook::texture {
namespace {

Result<gpu::PreparedBitmap> decodePage(ByteView file, std::span<const Rect> flatCandidates) {
    Result<Bitmap> bitmap = codec::decodePng(file);
    if (!bitmap) {
        return bitmap.error();
    }
    return gpu::PreparedBitmap(*std::move(bitmap), flatCandidates);
}

} // namespace

TextureLoader::TextureLoader(double scale, OnTexture callback, int textureID)
    : _scale(scale), _callback(std::move(callback)), _textureID(textureID) {}

void TextureLoader::loadPNG(const std::string& filename, double localScale, std::vector<Rect> flatCandidates) {
    _scale *= localScale;
    const double texelsPerPoint = textureOptions(_scale).scale;
    for (Rect& area : flatCandidates) {
        area = {area.x * texelsPerPoint, area.y * texelsPerPoint, area.width * texelsPerPoint,
                area.height * texelsPerPoint};
    }
    const auto decode = [file = readTextureFile(filename), candidates = std::move(flatCandidates)] {
        return decodePage(file, candidates);
    };
    platform::Background::run(_lifetime, decode, [this, filename](Result<gpu::PreparedBitmap> page) {
        if (!page) {
            raiseUnreadable(filename, page.error().message);
        }
        answer(gpu::Texture::fromPrepared(*std::move(page), textureOptions(_scale)));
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
