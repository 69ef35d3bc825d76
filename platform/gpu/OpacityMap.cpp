#include "platform/gpu/OpacityMap.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace platform::gpu {
namespace {

constexpr int SQUARE = 8;
constexpr Pixel ALPHA_BITS = 0xFF000000;

/// The largest rectangle under a row of columns that stand on y = 0.
Rect largestUnder(const std::vector<int>& heights) {
    const int count = static_cast<int>(heights.size());
    Rect best;
    std::vector<int> rising;
    for (int x = 0; x <= count; ++x) {
        const int here = x < count ? heights[x] : 0;
        while (!rising.empty() && heights[rising.back()] >= here) {
            const double height = heights[rising.back()];
            rising.pop_back();
            const Rect found = Rect::fromEdges(rising.empty() ? 0 : rising.back() + 1, -height, x, 0);
            if (found.width * found.height > best.width * best.height) {
                best = found;
            }
        }
        rising.push_back(x);
    }
    return best;
}

} // namespace

OpacityMap::OpacityMap(const Bitmap& bitmap)
    : _columns((bitmap.width() + SQUARE - 1) / SQUARE),
      _rows((bitmap.height() + SQUARE - 1) / SQUARE),
      _common(static_cast<std::size_t>(_columns) * _rows, ALPHA_BITS) {
    const int width = bitmap.width();
    for (int y = 0; y < bitmap.height(); ++y) {
        const Pixel* row = &bitmap.pixels()[static_cast<std::size_t>(y) * width];
        Pixel* square = &_common[static_cast<std::size_t>(y / SQUARE) * _columns];
        for (int x = 0; x < width; x += SQUARE, ++square) {
            if (*square != 0) {
                *square = std::accumulate(row + x, row + std::min(x + SQUARE, width), *square, std::bit_and{});
            }
        }
    }
}

Rect OpacityMap::opaqueCore(const Rect& area) const {
    const auto first = [](double texel, int count) {
        return static_cast<int>(std::clamp<double>(std::floor((texel - 1) / SQUARE), 0, count));
    };
    const auto end = [](double texel, int count) {
        return static_cast<int>(std::clamp<double>(std::ceil((texel + 1) / SQUARE), 0, count));
    };
    if (area.isEmpty() || !std::isfinite(area.right() + area.bottom())) {
        return {};
    }
    const Rect squares = largestOpaqueRect(first(area.x, _columns), first(area.y, _rows), end(area.right(), _columns),
                                           end(area.bottom(), _rows));
    if (squares.isEmpty()) {
        return {};
    }
    // A sample reaches a texel further, except at the picture's edge, where it is clamped.
    const auto inward = [](bool atEdge) { return atEdge ? 0 : 1; };
    return Rect::fromEdges(squares.x * SQUARE + inward(squares.x == 0), squares.y * SQUARE + inward(squares.y == 0),
                           squares.right() * SQUARE - inward(squares.right() == _columns),
                           squares.bottom() * SQUARE - inward(squares.bottom() == _rows))
        .intersected(area);
}

Rect OpacityMap::largestOpaqueRect(int left, int top, int right, int bottom) const {
    Rect best;
    std::vector<int> heights(right - left);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const bool opaque = _common[static_cast<std::size_t>(row) * _columns + column] == ALPHA_BITS;
            heights[column - left] = opaque ? heights[column - left] + 1 : 0;
        }
        const Rect found = largestUnder(heights);
        if (found.width * found.height > best.width * best.height) {
            best = found.translated({static_cast<double>(left), row + 1.0});
        }
    }
    return best;
}

} // namespace platform::gpu
