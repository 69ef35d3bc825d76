#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/core/Geometry.hpp"

#include <vector>

namespace platform::gpu {

struct PixelBox;

/// Which texels of a picture are opaque, so that nothing need be drawn behind them. Any thread may make one.
class OpacityMap {
public:
    /// Knows of nothing opaque.
    OpacityMap() = default;
    explicit OpacityMap(const Bitmap& bitmap);

    /// The largest rectangle found within `area` where smooth sampling meets only opaque texels; may be empty.
    [[nodiscard]] Rect opaqueCore(const Rect& area) const;

private:
    [[nodiscard]] PixelBox largestOpaqueBox(const PixelBox& area) const;
    [[nodiscard]] bool isOpaque(const PixelBox& box) const;

    int _width = 0;
    int _height = 0;
    std::size_t _wordsPerRow = 0;
    std::vector<std::uint64_t> _bits; ///< One for each texel, set where it is opaque.
};

} // namespace platform::gpu
