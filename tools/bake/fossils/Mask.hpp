#pragma once

#include "platform/core/Bitmap.hpp"

#include <cstdint>
#include <vector>

namespace bake {

/// A value for each texel, in rows from the top.
template <typename Cell>
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells = std::vector<Cell>(static_cast<std::size_t>(width) * height);

    [[nodiscard]] bool holds(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    [[nodiscard]] Cell& at(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }
    /// Zero beyond the edges.
    [[nodiscard]] Cell get(int x, int y) const {
        return holds(x, y) ? cells[static_cast<std::size_t>(y) * width + x] : Cell{};
    }
};

/// 1 on a shape and 0 beside it.
using Mask = Grid<std::uint8_t>;
using Distances = Grid<double>;

/// Where the picture is at least half opaque, with a clear margin around it.
[[nodiscard]] Mask maskOf(const platform::Bitmap& picture, int margin);
[[nodiscard]] Mask inverted(Mask mask);
/// The shape with everything that it encloses.
[[nodiscard]] Mask withoutHoles(const Mask& mask);
/// The shape with everything up to `radius` texels from it.
[[nodiscard]] Mask grown(const Mask& mask, double radius);
/// Intersection over union, from 0 to 1, of two masks of one size.
[[nodiscard]] double overlap(const Mask& first, const Mask& second);

/// How far each texel is from the nearest one of the shape. Exact up to `limit`, and `limit` beyond.
[[nodiscard]] Distances distancesTo(const Mask& mask, double limit);

} // namespace bake
