#pragma once

#include "platform/gpu/Texture.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gpu {

/// One `<region>` of a description; see `TextureAtlas`.
struct AtlasRegion {
    std::string name;
    Rect area; ///< `x`, `y`, `width`, `height`
    Rect trim; ///< `trimX`, `trimY`, `trimWidth`, `trimHeight`
    double frameWidth = 0;
    double frameHeight = 0;
};

/// One page of named pictures. The description comes first; the texture may be set, dropped and set again.
///
///     <atlas>
///       <region name="i0" x="4" y="4" width="300" height="120"/>
///       <region name="i1" x="312" y="4" width="90" height="60"
///               frameWidth="38" frameHeight="28" trimX="4" trimY="4" trimWidth="30" trimHeight="20"/>
///     </atlas>
///
/// - `x`, `y`, `width`, `height`: where the region lies, in pixels of the full-size page. A half-size page is
///   described by the same numbers: its texture has half the scale.
/// - `frameWidth`, `frameHeight` (default `width`, `height`): the size of the picture that callers see.
/// - `trimX`, `trimY` (default 0), `trimWidth`, `trimHeight` (default: the frame's size): the part of that picture
///   over which the region is stretched; the rest is empty. A region may so hold more texels than its size, or fewer.
///
/// All are reals, and become points by division by the atlas's scale. Opaque areas are found at load. Textures are
/// sampled smoothly, so repeat the edge texels of a region around it where it must butt against a neighbour.
class TextureAtlas {
public:
    /// Damaged XML, or a region without a name or with a bad number, gives an error.
    [[nodiscard]] static Result<TextureAtlas> fromXml(std::string_view xml, double scale = 1);

    /// Null drops the page, without disposing of it.
    void setTexture(TexturePtr page);
    [[nodiscard]] const TexturePtr& texture() const { return _page; }

    /// Null for an unknown name, and while the atlas has no texture.
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const;
    /// The names that begin with `prefix`: shorter ones first, then alphabetically, so that "i2" precedes "i10".
    [[nodiscard]] std::vector<std::string> names(std::string_view prefix = {}) const;
    /// Where the regions with no side longer than `side` lie on the page, in points.
    [[nodiscard]] std::vector<Rect> areasUpTo(double side) const;

private:
    struct Region {
        AtlasRegion shape; ///< In points.
        TexturePtr texture;
    };

    std::map<std::string, Region, std::less<>> _regions;
    TexturePtr _page;
};

} // namespace platform::gpu
