#pragma once

#include "platform/gpu/FlatAreas.hpp"
#include "platform/gpu/OpacityMap.hpp"

namespace platform::gpu {

/// A bitmap with all the slow work done that making a texture of it can do without GL, and so on any thread.
struct PreparedBitmap {
    /// `flatCandidates`, in texels, are the areas to look at for `FlatAreas`.
    explicit PreparedBitmap(Bitmap picture, std::span<const Rect> flatCandidates = {})
        : bitmap(std::move(picture)),
          opacity(bitmap),
          flats(bitmap, flatCandidates),
          room(bitmap.width() + ROOM_MARGIN, bitmap.height() + ROOM_MARGIN) {}

    /// Drivers pad their rows.
    static constexpr int ROOM_MARGIN = 32;

    Bitmap bitmap;
    OpacityMap opacity;
    FlatAreas flats;
    /// Freed just before the upload, so that the driver's copy lands in memory that has been used: the first touch of
    /// fresh memory takes many times longer than the copy. See `prepareHeap`.
    Bitmap room;
};

} // namespace platform::gpu
