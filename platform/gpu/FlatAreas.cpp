/*
 * Finds small areas of a picture that are one colour, and later answers from that list without the
 * bitmap. The constructor grows each area to the texels that smooth sampling would read, compares
 * them all with the first, and keeps the grown box with its colour. A query is grown by the same
 * `reachOf`, so that the two boxes can be compared directly.
 */
#include "platform/gpu/FlatAreas.hpp"

#include <algorithm>
#include <cmath>

namespace platform::gpu {
namespace {

bool isSmall(const Rect& texels) {
    return texels.width <= FlatAreas::MOST_TEXELS && texels.height <= FlatAreas::MOST_TEXELS;
}

bool contains(const PixelBox& outer, const PixelBox& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

FlatAreas::FlatAreas(const Bitmap& bitmap, std::span<const Rect> candidates)
    : _width(bitmap.width()), _height(bitmap.height()) {
    const auto lookAt = [&](const Rect& texels) {
        const PixelBox reach = reachOf(texels, _width, _height);
        // An area wholly outside the picture has no first texel to compare with, so it must be
        // dropped before the read below.
        if (!isSmall(texels) || reach.isEmpty()) {
            return;
        }
        const Pixel colour = bitmap.at(reach.left, reach.top);
        for (int y = reach.top; y < reach.bottom; ++y) {
            for (int x = reach.left; x < reach.right; ++x) {
                if (bitmap.at(x, y) != colour) {
                    return;
                }
            }
        }
        _areas.push_back({reach, colour});
    };
    lookAt({0, 0, static_cast<double>(_width), static_cast<double>(_height)});
    std::ranges::for_each(candidates, lookAt);
}

std::optional<Pixel> FlatAreas::colourWithin(const Rect& texels) const {
    if (_areas.empty() || !isSmall(texels)) {
        return std::nullopt;
    }
    const PixelBox reach = reachOf(texels, _width, _height);
    // Two kept areas that both hold these texels must agree on their colour, so the first will do.
    const auto found = std::ranges::find_if(_areas, [&reach](const Area& area) { return contains(area.reach, reach); });
    return found == _areas.end() ? std::nullopt : std::optional(found->colour);
}

PixelBox FlatAreas::reachOf(const Rect& texels, int width, int height) {
    // A sample at u reads the two texels whose centres lie nearest, from floor(u - 0.5); u stays inside `texels`.
    const auto first = [](double edge) { return static_cast<int>(std::floor(edge - 0.5)); };
    // Exclusive: edges at 4 and 6 give 3 and 7, so texels 3 to 6 are read.
    const auto end = [](double edge) { return static_cast<int>(std::ceil(edge + 0.5)); };
    return PixelBox{first(texels.x), first(texels.y), end(texels.right()), end(texels.bottom())}.intersected(
        {0, 0, width, height});
}

} // namespace platform::gpu
