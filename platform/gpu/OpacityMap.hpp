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

    /// Texels to a side of the blocks of which it knows whether anything shows in them.
    static constexpr int BLOCK = 32;
    /// False when it knows nothing of the blocks.
    [[nodiscard]] bool knowsBlocks() const { return !_shownBlocks.empty(); }
    [[nodiscard]] int blockColumns() const { return _blockColumns; }
    [[nodiscard]] int blockRows() const { return _blockRows; }
    /// Whether a texel of the block, or of one beside it, is not wholly transparent: whether smooth sampling over the
    /// block can give anything but nothing.
    [[nodiscard]] bool mayShowNear(int column, int row) const;

private:
    [[nodiscard]] PixelBox largestOpaqueBox(const PixelBox& area) const;
    [[nodiscard]] bool isOpaque(const PixelBox& box) const;

    int _width = 0;
    int _height = 0;
    std::size_t _wordsPerRow = 0;
    std::vector<std::uint64_t> _bits; ///< One for each texel, set where it is opaque.
    int _blockColumns = 0;
    int _blockRows = 0;
    std::vector<bool> _shownBlocks; ///< One for each block, row by row, set where something shows.
};

} // namespace platform::gpu
