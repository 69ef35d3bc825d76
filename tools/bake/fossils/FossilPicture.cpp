#include "tools/bake/fossils/FossilPicture.hpp"

#include "game/game/data/PartPictures.hpp"
#include "platform/classic/Drawing.hpp"
#include "tools/bake/fossils/Mask.hpp"
#include "tools/bake/svg/Drawing.hpp"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using platform::Bitmap;
using platform::Rect;

/// No piece comes near this; it only keeps a stray shape from asking for a vast bitmap.
constexpr double MAX_DRAWING_SIZE = 1000;

/// A glow is so soft that one texel can stand for four by four of the piece's.
constexpr int GLOW_STEP = 4;

/// In the piece's texels from its edge: the glow is solid up to the first, and gone at the second.
constexpr double GLOW_SOLID = 3;
constexpr double GLOW_END = haf::GLOW_MARGIN - 1;
constexpr platform::Pixel EACH_CHANNEL = 0x01010101;

Rect scaled(const Rect& rect, double factor) {
    return platform::Matrix::scaling(factor, factor).apply(rect);
}

double evenCeiling(double length) {
    return GLOW_STEP * std::ceil(length / GLOW_STEP);
}

double glowStrength(double distance) {
    const double nearness = std::clamp((GLOW_END - distance) / (GLOW_END - GLOW_SOLID), 0.0, 1.0);
    return nearness * nearness * (3 - 2 * nearness);
}

} // namespace

FossilPicture drawFossil(SvgLibrary& library, const FossilPiece& piece) {
    const Drawing drawing(library.markup(piece.art, piece.where), piece.where);
    const Rect bounds = drawing.bounds();
    if (std::max(bounds.width, bounds.height) > MAX_DRAWING_SIZE) {
        throw ArtError(piece.where, piece.art + " is far too large");
    }
    // Every piece of a set is drawn on one grid of texels, so that they join exactly as they do in the drawing.
    const Rect loose = scaled(bounds, TEXELS_PER_UNIT);
    const Rect canvas =
        Rect::fromEdges(std::floor(loose.x), std::floor(loose.y), std::ceil(loose.right()), std::ceil(loose.bottom()));
    const Bitmap whole = drawing.render(scaled(canvas, 1 / TEXELS_PER_UNIT), static_cast<int>(canvas.width),
                                        static_cast<int>(canvas.height));
    const Rect painted = platform::classic::visibleBounds(whole);
    if (painted.isEmpty()) {
        throw ArtError(piece.where, piece.art + " shows nothing");
    }
    const Rect rimmed = painted.inflated(1, 1);
    const Rect crop{rimmed.x, rimmed.y, evenCeiling(rimmed.width), evenCeiling(rimmed.height)};
    return {whole.cropped(static_cast<int>(crop.x), static_cast<int>(crop.y), static_cast<int>(crop.width),
                          static_cast<int>(crop.height)),
            scaled(crop.translated(canvas.topLeft()), 1 / TEXELS_PER_UNIT)};
}

AtlasImage fossilTexture(const FossilPiece& piece, const FossilPicture& picture) {
    return {haf::PART_PREFIX + std::to_string(piece.id), picture.texels, TEXELS_PER_UNIT / BONE_QUALITY,
            haf::PART_PREFIX, piece.where};
}

AtlasImage fossilGlow(const FossilPiece& piece, const FossilPicture& picture) {
    // The margin is in the piece's texels, and the glow has a texel for each step of them.
    const Distances distances = distancesTo(maskOf(picture.texels, haf::GLOW_MARGIN), GLOW_END);
    Bitmap glow(distances.width / GLOW_STEP, distances.height / GLOW_STEP);
    for (int y = 0; y < glow.height(); ++y) {
        for (int x = 0; x < glow.width(); ++x) {
            // Where a step has no middle texel, between the two nearest.
            const int nearX = GLOW_STEP * x + (GLOW_STEP - 1) / 2;
            const int nearY = GLOW_STEP * y + (GLOW_STEP - 1) / 2;
            const int farX = GLOW_STEP * x + GLOW_STEP / 2;
            const int farY = GLOW_STEP * y + GLOW_STEP / 2;
            const double atCentre = (distances.get(nearX, nearY) + distances.get(farX, farY)) / 2;
            glow.at(x, y) = static_cast<platform::Pixel>(std::lround(255 * glowStrength(atCentre))) * EACH_CHANNEL;
        }
    }
    return {haf::GLOW_PREFIX + std::to_string(piece.id), std::move(glow), 1.0 / GLOW_STEP, haf::GLOW_PREFIX,
            piece.where};
}

} // namespace bake
