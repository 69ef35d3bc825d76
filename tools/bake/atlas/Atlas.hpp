#pragma once

#include "platform/core/Bitmap.hpp"
#include "tools/bake/jobs/Job.hpp"

#include <string>
#include <vector>

namespace bake {

/// Texels per unit, as shown, of the HALF textures. QURT has half as many.
constexpr double TEXELS_PER_UNIT = 1.5;

/// One named picture of an atlas.
struct AtlasImage {
    std::string name;
    /// The picture as the HALF page holds it. Its edge texels are repeated into the gutter, so a picture that should
    /// end softly needs a clear rim of its own, and one that should meet its neighbour without a seam needs none.
    platform::Bitmap texels;
    /// Texels per point: the game sees a texture of `texels.width() / density` by `texels.height() / density`.
    double density = 1;
    /// Images of one group share a page, so that they can be drawn in one batch. Groups are packed in order of
    /// first appearance.
    std::string group;
    /// Named when the group does not fit.
    Where source;
};

/// ATF files are written beside the PNG files, and the game prefers them.
enum class TextureFormat { Png, Atf };

/// Packs the images and writes the descriptions and the HALF and QURT textures of the atlas "NAME/NAME".
/// Equal pictures share their texels. Raises an `ArtError` when a group does not fit on a page.
void writeAtlas(JobContext& context, const std::string& name, const std::vector<AtlasImage>& images,
                TextureFormat format = TextureFormat::Png);

} // namespace bake
