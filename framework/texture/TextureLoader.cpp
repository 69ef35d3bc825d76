/*
 * Brings in one page for a `TextureData`, either by decoding a PNG on a worker or by having the
 * entry make the ATF texture. Both ways end in `answer`, which passes the texture on once.
 */
#include "framework/texture/TextureLoader.hpp"

#include "framework/texture/TextureData.hpp"
#include "framework/texture/TextureFiles.hpp"
#include "platform/codec/Png.hpp"
#include "platform/core/Background.hpp"
#include "platform/gpu/PreparedBitmap.hpp"

#include <utility>

namespace com::pellbrook::texture {
namespace {

/// The quarter-size variant of a page keeps only one texel of each picture's edge around it, too few to halve.
constexpr double SMALLEST_HALVED_VARIANT = 0.5;

Result<gpu::PreparedBitmap> decodePage(ByteView file, std::span<const Rect> flatCandidates, bool mayHalve) {
    Result<Bitmap> bitmap = codec::decodePng(file);
    if (!bitmap) {
        return bitmap.error();
    }
    return gpu::PreparedBitmap(*std::move(bitmap), flatCandidates, mayHalve);
}

} // namespace

TextureLoader::TextureLoader(double scale, OnTexture callback, int textureID)
    : _scale(scale), _callback(std::move(callback)), _textureID(textureID) {}

void TextureLoader::loadPNG(const std::string& filename, double localScale, std::vector<Rect> flatCandidates) {
    // Kept in the member because the upload, in a later tick, needs it too. A second call would
    // multiply it again, so a loader serves one file.
    _scale *= localScale;
    // Turns points into texels of the chosen file: with a manager scale of 2, an entry scale of 1
    // and a quarter-size file, a width of 40 points becomes 20.
    const double texelsPerPoint = textureOptions(_scale).scale;
    for (Rect& area : flatCandidates) {
        area = {area.x * texelsPerPoint, area.y * texelsPerPoint, area.width * texelsPerPoint,
                area.height * texelsPerPoint};
    }
    // The file is read here, before the worker starts, so a missing one raises in the caller; a
    // damaged one is found later, in the callback below.
    const auto decode = [file = readTextureFile(filename), candidates = std::move(flatCandidates),
                         mayHalve = localScale >= SMALLEST_HALVED_VARIANT] {
        return decodePage(file, candidates, mayHalve);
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
    // Moved to a local first, because the call may destroy this loader and the function with it.
    if (const OnTexture callback = std::exchange(_callback, nullptr)) {
        callback(std::move(texture), _textureID);
    }
}

} // namespace com::pellbrook::texture
