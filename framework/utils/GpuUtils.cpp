#include "framework/utils/GpuUtils.hpp"

#include "platform/gpu/RenderTexture.hpp"

#include <algorithm>
#include <cmath>

namespace com::pellbrook::utils {
namespace {

/// Every GPU can draw into a texture of this size; a larger picture is made in tiles.
constexpr int TILE_SIDE = 2048;
constexpr double MAX_SIDE = 16384;
constexpr std::uint32_t OPAQUE = 0xFF000000;

/// Cuts the fraction off, except that 1079.9999999999998 is the 1080 it was meant to be.
double wholePixels(double size) {
    return std::floor(size + 1e-6);
}

} // namespace

std::optional<Bitmap> GpuUtils::copyAsBitmapData(gpu::DisplayObject* object, bool transparentBackground,
                                                 std::uint32_t backgroundColor, bool /*depthAndStencil*/,
                                                 const std::optional<Rect>& cropRect, double scale) {
    if (object == nullptr || std::isnan(object->width()) || std::isnan(object->height())) {
        return std::nullopt;
    }
    const Rect area = cropRect.value_or(object->localBounds());
    const Rect pixels{0, 0, wholePixels(area.width * scale), wholePixels(area.height * scale)};
    if (pixels.isEmpty() || std::max(pixels.width, pixels.height) > MAX_SIDE) {
        return std::nullopt;
    }

    Bitmap picture(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const Matrix toPicture = Matrix::translation(-area.x, -area.y).then(Matrix::scaling(scale, scale));
    gpu::RenderTexture tile(std::min(picture.width(), TILE_SIDE), std::min(picture.height(), TILE_SIDE));
    for (int left = 0; left < picture.width(); left += TILE_SIDE) {
        for (int top = 0; top < picture.height(); top += TILE_SIDE) {
            tile.clear(transparentBackground ? backgroundColor : backgroundColor | OPAQUE);
            tile.draw(*object, toPicture.then(Matrix::translation(-left, -top)));
            picture.paste(tile.toBitmap(), left, top);
        }
    }
    if (!transparentBackground) {
        // Blending may round a full alpha down.
        for (platform::Pixel& pixel : picture.pixels()) {
            pixel |= OPAQUE;
        }
    }
    return picture;
}

} // namespace com::pellbrook::utils
