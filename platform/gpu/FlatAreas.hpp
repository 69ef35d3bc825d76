#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/gpu/PixelBox.hpp"

#include <optional>
#include <span>
#include <vector>

namespace platform::gpu {

/// Which small areas of a picture are one colour as far as smooth sampling over them reaches, so that they can be
/// drawn as that colour without reading a texel: software GL fills a colour several times as fast as it stretches a
/// texture. Pictures keep flat fills as a few texels stretched, so such areas are common. Any thread may make one.
class FlatAreas {
public:
    /// Knows of no flat area.
    FlatAreas() = default;
    /// Looks at `candidates`, in texels, and at the whole picture; only at those with no side longer than
    /// `MOST_TEXELS`.
    FlatAreas(const Bitmap& bitmap, std::span<const Rect> candidates);

    static constexpr double MOST_TEXELS = 16;

    /// The colour of everything that smooth sampling within `texels` reads, when that is one colour and was among the
    /// areas looked at, or within one of them.
    [[nodiscard]] std::optional<Pixel> colourWithin(const Rect& texels) const;

    /// The texels that smooth sampling within `texels` reads: half a texel further on every side, as far as the
    /// picture goes, since sampling beyond its edge reads the edge.
    [[nodiscard]] static PixelBox reachOf(const Rect& texels, int width, int height);

private:
    struct Area {
        PixelBox reach;
        Pixel colour;
    };

    int _width = 0;
    int _height = 0;
    std::vector<Area> _areas;
};

} // namespace platform::gpu
