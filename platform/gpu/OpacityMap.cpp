/*
 * Packs a picture's opaque texels into one bit each, and marks the blocks where anything shows;
 * later questions are answered from these alone. To find an opaque rectangle, the area is widened
 * by what smooth sampling reads and cut into cells, each wholly opaque or not. Row by row, the
 * cells form columns under which the largest box is sought, and the winner is narrowed again by
 * the sampling reach.
 */
#include "platform/gpu/OpacityMap.hpp"

#include "platform/gpu/PixelBox.hpp"

namespace platform::gpu {
namespace {

constexpr int WORD = 64;
constexpr Pixel ALPHA_BITS = 0xFF000000;
/// An area is searched in cells, at most this many to a side.
constexpr int MOST_CELLS = 48;

/// The largest box under a row of columns that stand on y = 0.
PixelBox largestUnder(std::span<const int> heights) {
    const int count = static_cast<int>(heights.size());
    PixelBox best;
    std::array<int, MOST_CELLS + 1> rising{};
    std::size_t open = 0;
    // `rising` is a stack of columns, each taller than the one below it. A column comes off once
    // one no taller arrives, and its box runs from just after the next on the stack up to x.
    // Heights 2, 3, 1 give areas 3, 4 and 3. The extra step at `count`, with height 0, empties the
    // stack.
    for (int x = 0; x <= count; ++x) {
        const int here = x < count ? heights[x] : 0;
        while (open > 0 && heights[rising[open - 1]] >= here) {
            const int height = heights[rising[--open]];
            best = std::ranges::max(best, {open == 0 ? 0 : rising[open - 1] + 1, -height, x, 0}, {}, &PixelBox::area);
        }
        rising[open++] = x;
    }
    return best;
}

} // namespace

OpacityMap::OpacityMap(const Bitmap& bitmap)
    : _width(bitmap.width()),
      _height(bitmap.height()),
      _wordsPerRow((_width + WORD - 1) / WORD),
      _blockColumns((_width + BLOCK - 1) / BLOCK),
      _blockRows((_height + BLOCK - 1) / BLOCK),
      _shownBlocks(static_cast<std::size_t>(_blockColumns) * _blockRows) {
    _bits.reserve(_wordsPerRow * _height);
    for (int y = 0; y < _height; ++y) {
        const Pixel* row = bitmap.pixels().data() + static_cast<std::size_t>(y) * _width;
        const std::size_t blocks = static_cast<std::size_t>(y / BLOCK) * _blockColumns;
        for (int left = 0; left < _width; left += WORD) {
            std::uint64_t word = 0;
            bool shows = false;
            // Right to left, so that the leftmost texel ends in the lowest bit. `shows` starts
            // afresh with each word, so WORD must stay a multiple of BLOCK.
            for (int x = std::min(left + WORD, _width) - 1; x >= left; --x) {
                word = word << 1U | static_cast<std::uint64_t>(row[x] >= ALPHA_BITS);
                shows = shows || (row[x] & ALPHA_BITS) != 0;
                if (x % BLOCK == 0) {
                    if (shows) {
                        _shownBlocks[blocks + (x / BLOCK)] = true;
                    }
                    shows = false;
                }
            }
            _bits.push_back(word);
        }
    }
}

// With no blocks known this gives false, so `knowsBlocks` has to be asked first.
bool OpacityMap::mayShowNear(int column, int row) const {
    for (int y = std::max(row - 1, 0); y <= std::min(row + 1, _blockRows - 1); ++y) {
        for (int x = std::max(column - 1, 0); x <= std::min(column + 1, _blockColumns - 1); ++x) {
            if (_shownBlocks[(static_cast<std::size_t>(y) * _blockColumns) + x]) {
                return true;
            }
        }
    }
    return false;
}

Rect OpacityMap::opaqueCore(const Rect& area) const {
    if (area.isEmpty() || !std::isfinite(area.right() + area.bottom())) {
        return {};
    }
    // A sample reaches half a texel further, except at the picture's edge, where it is clamped.
    constexpr double REACH = 0.5;
    const Rect whole = Rect::fromEdges(0, 0, _width, _height);
    const PixelBox found = largestOpaqueBox(PixelBox::touchedBy(area.inflated(REACH, REACH).intersected(whole)));
    if (found.isEmpty()) {
        return {};
    }
    const auto inward = [](bool atEdge) { return atEdge ? 0 : REACH; };
    // Away from the edges, a box from 10 to 40 gives 10.5 to 39.5, where samples draw on texels 10
    // to 39 alone. The search went beyond `area`, hence the last cut.
    return Rect::fromEdges(found.left + inward(found.left == 0), found.top + inward(found.top == 0),
                           found.right - inward(found.right == _width), found.bottom - inward(found.bottom == _height))
        .intersected(area);
}

PixelBox OpacityMap::largestOpaqueBox(const PixelBox& area) const {
    if (area.isEmpty()) {
        return {};
    }
    const int columns = std::min(area.right - area.left, MOST_CELLS);
    const int rows = std::min(area.bottom - area.top, MOST_CELLS);
    const auto texelsOf = [&](const PixelBox& cells) {
        // Neighbouring cells share an edge, so no texel is missed: 100 texels in 48 columns give
        // cells of 2 or 3.
        const auto x = [&](int column) { return area.left + (area.right - area.left) * column / columns; };
        const auto y = [&](int row) { return area.top + (area.bottom - area.top) * row / rows; };
        return PixelBox{x(cells.left), y(cells.top), x(cells.right), y(cells.bottom)};
    };

    PixelBox best;
    std::array<int, MOST_CELLS> heights{};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            heights[column] = isOpaque(texelsOf({column, row, column + 1, row + 1})) ? heights[column] + 1 : 0;
        }
        const PixelBox found = largestUnder(std::span(heights).first(columns));
        if (found.area() > best.area()) {
            // Moves the box from y = 0 to the bottom of this row: at row 4, a height of 3 covers
            // rows 2 to 4.
            best = {found.left, found.top + row + 1, found.right, row + 1};
        }
    }
    return texelsOf(best);
}

bool OpacityMap::isOpaque(const PixelBox& box) const {
    constexpr std::uint64_t ALL = ~std::uint64_t{0};
    for (int word = box.left / WORD; word * WORD < box.right; ++word) {
        // The bits of this word that lie in the box: from 60 to 70, bits 60 to 63 of word 0, then
        // 0 to 5 of word 1.
        const std::uint64_t wanted =
            ALL << std::max(box.left - word * WORD, 0) & ALL >> std::max((word + 1) * WORD - box.right, 0);
        for (int y = box.top; y < box.bottom; ++y) {
            if ((_bits[y * _wordsPerRow + word] & wanted) != wanted) {
                return false;
            }
        }
    }
    return true;
}

} // namespace platform::gpu
