/*
 * Works on grids of texels: makes a mask from a picture, inverts, fills, grows and compares masks,
 * and measures distances to a shape. Growing rests on distancesTo, which measures down the columns
 * first and then combines columns across each row.
 */
#include "tools/bake/fossils/Mask.hpp"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Opacity is in the top byte, so comparing whole pixels tests it whatever the colour below.
constexpr platform::Pixel HALF_OPAQUE = 0x80000000;

/// The distance to the nearest texel of the shape in the same column.
Distances columnDistances(const Mask& mask, double limit) {
    Distances distances{mask.width, mask.height};
    for (int x = 0; x < mask.width; ++x) {
        // A column without any shape stays at the limit. With a limit of 5, the column 0 0 1 0
        // becomes 5 5 0 1 on the way down and 2 1 0 1 on the way up.
        double run = limit;
        for (int y = 0; y < mask.height; ++y) {
            run = mask.get(x, y) != 0 ? 0 : std::min(run + 1, limit);
            distances.at(x, y) = run;
        }
        // Starts one above the last row, because get() gives 0 beyond the edge, which would pass
        // for a shape there.
        for (int y = mask.height - 2; y >= 0; --y) {
            distances.at(x, y) = std::min(distances.get(x, y), distances.get(x, y + 1) + 1);
        }
    }
    return distances;
}

} // namespace

Mask maskOf(const platform::Bitmap& picture, int margin) {
    Mask mask{picture.width() + 2 * margin, picture.height() + 2 * margin};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            mask.at(x + margin, y + margin) = picture.at(x, y) >= HALF_OPAQUE ? 1 : 0;
        }
    }
    return mask;
}

Mask inverted(Mask mask) {
    for (std::uint8_t& cell : mask.cells) {
        cell ^= 1U;
    }
    return mask;
}

Mask withoutHoles(const Mask& mask) {
    Mask outside{mask.width, mask.height};
    // The top left corner must be clear, or nothing is flooded and the whole mask comes back set.
    // The flood moves by sides, so a diagonal gap does not let it in.
    std::vector<std::pair<int, int>> flood{{0, 0}};
    while (!flood.empty()) {
        const auto [x, y] = flood.back();
        flood.pop_back();
        if (mask.holds(x, y) && mask.get(x, y) == 0 && outside.get(x, y) == 0) {
            outside.at(x, y) = 1;
            flood.insert(flood.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }
    return inverted(std::move(outside));
}

Mask grown(const Mask& mask, double radius) {
    Mask result{mask.width, mask.height};
    // The limit is above the radius so that far texels stay out: for radius 2, one 5 away reads 3,
    // where a limit of 2 would make it read 2.
    std::ranges::transform(distancesTo(mask, radius + 1).cells, result.cells.begin(),
                           [radius](double distance) { return distance <= radius ? 1 : 0; });
    return result;
}

double overlap(const Mask& first, const Mask& second) {
    double both = 0;
    double either = 0;
    for (std::size_t index = 0; index < first.cells.size(); ++index) {
        both += first.cells[index] & second.cells.at(index);
        either += first.cells[index] | second.cells.at(index);
    }
    return either == 0 ? 0 : both / either;
}

Distances distancesTo(const Mask& mask, double limit) {
    const Distances columns = columnDistances(mask, limit);
    Distances distances{mask.width, mask.height};
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            double squared = limit * limit;
            // Stops once the sideways step alone is as long as the best distance. A texel 3
            // columns across and 4 down gives 9 + 16 = 25, hence 5.
            for (int across = 0; across * across < squared; ++across) {
                for (const int column : {x - across, x + across}) {
                    // Columns outside the grid count as empty, where get() would give 0.
                    const double down = columns.holds(column, y) ? columns.get(column, y) : limit;
                    squared = std::min(squared, across * across + down * down);
                }
            }
            distances.at(x, y) = std::sqrt(squared);
        }
    }
    return distances;
}

} // namespace bake
