#pragma once

#include "platform/gpu/OpacityMap.hpp"

namespace platform::gpu {

/// A bitmap with all the slow work done that making a texture of it can do without GL, and so on any thread.
struct PreparedBitmap {
    explicit PreparedBitmap(Bitmap picture)
        : bitmap(std::move(picture)),
          opacity(bitmap),
          room(bitmap.width() + ROOM_MARGIN, bitmap.height() + ROOM_MARGIN) {}

    /// Drivers pad their rows.
    static constexpr int ROOM_MARGIN = 32;

    Bitmap bitmap;
    OpacityMap opacity;
    /// Freed just before the upload, so that the driver's copy lands in memory that has been used: the first touch of
    /// fresh memory takes many times longer than the copy. See `prepareHeap`.
    Bitmap room;
};

} // namespace platform::gpu
