#pragma once

#include "platform/gpu/FlatAreas.hpp"
#include "platform/gpu/OpacityMap.hpp"

namespace platform::gpu {

/// A bitmap with all the slow work done that making a texture of it can do without GL, and so on any thread.
struct PreparedBitmap {
    /// `flatCandidates`, in texels, are the areas to look at for `FlatAreas`. Unless `mayHalve`, `halfSize` is empty.
    explicit PreparedBitmap(Bitmap picture, std::span<const Rect> flatCandidates = {}, bool mayHalve = true)
        : bitmap(std::move(picture)),
          opacity(bitmap),
          flats(bitmap, flatCandidates),
          halfSize(mayHalve && isLarge(bitmap) ? bitmap.halved() : Bitmap()),
          halfSizeOpacity(halfSize),
          room(bitmap.width() + ROOM_MARGIN, bitmap.height() + ROOM_MARGIN) {}

    /// Drivers pad their rows.
    static constexpr int ROOM_MARGIN = 32;
    /// A picture at least this wide and high gets a copy at half its size. A page of an atlas keeps two texels of each
    /// picture's edge around it, and so its copy one, which is as far as smooth sampling reaches; a copy of the copy
    /// would mix in the neighbours.
    static constexpr int SMALLEST_HALVED = 256;

    Bitmap bitmap;
    OpacityMap opacity;
    FlatAreas flats;
    /// For quads that show the picture far smaller than its texels: see `Surface::halfSize`. Empty for a small picture.
    Bitmap halfSize;
    OpacityMap halfSizeOpacity;
    /// Freed just before the upload, so that the driver's copy lands in memory that has been used: the first touch of
    /// fresh memory takes many times longer than the copy. See `prepareHeap`.
    Bitmap room;

private:
    static bool isLarge(const Bitmap& picture) {
        return picture.width() >= SMALLEST_HALVED && picture.height() >= SMALLEST_HALVED;
    }
};

} // namespace platform::gpu
