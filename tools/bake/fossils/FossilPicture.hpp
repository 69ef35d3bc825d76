#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/core/Geometry.hpp"
#include "tools/bake/atlas/Atlas.hpp"
#include "tools/bake/fossils/FossilCatalogue.hpp"
#include "tools/bake/svg/SvgLibrary.hpp"

namespace bake {

/// Pixels of a piece's texture per unit, as the game measures it: two for each texel.
constexpr double BONE_QUALITY = 2 * TEXELS_PER_UNIT;

/// One piece, drawn alone.
struct FossilPicture {
    /// At `TEXELS_PER_UNIT`, cropped to a thin clear rim. Both sides are even.
    platform::Bitmap texels;
    /// What the texels cover, from the centre of the set's case.
    platform::Rect area;
};

[[nodiscard]] FossilPicture drawFossil(SvgLibrary& library, const FossilPiece& piece);

/// The piece's texture, and the soft white halo that the game tints and lays behind it.
[[nodiscard]] AtlasImage fossilTexture(const FossilPiece& piece, const FossilPicture& picture);
[[nodiscard]] AtlasImage fossilGlow(const FossilPiece& piece, const FossilPicture& picture);

} // namespace bake
