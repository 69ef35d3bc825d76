#pragma once

#include "tools/bake/atlas/Atlas.hpp"

namespace bake {

/// The largest side of a HALF page, in texels.
constexpr int PAGE_SIZE = 2048;

/// Texels kept around each picture: one whole texel in QURT, so that smooth sampling never reaches a neighbour.
constexpr int GUTTER = 2;

/// The room that a side of this many texels takes. It is even, so no QURT texel lies across two pictures.
[[nodiscard]] constexpr int cellSize(int texels) {
    return texels + texels % 2 + 2 * GUTTER;
}

struct PageLayout {
    /// An image and the top left of its cell. Equal pictures have the same cell.
    struct Slot {
        const AtlasImage* image = nullptr;
        int x = 0;
        int y = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Slot> slots;
    /// The texels that the cells take.
    double used = 0;
};

/// Puts each group on the first page where it fits, and makes each page as small as it can.
[[nodiscard]] std::vector<PageLayout> layOutPages(const std::vector<AtlasImage>& images);

} // namespace bake
