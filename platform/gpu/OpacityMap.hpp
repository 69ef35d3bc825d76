#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/core/Geometry.hpp"

#include <vector>

namespace platform::gpu {

/// Which small squares of a picture are wholly opaque, so that large areas can be drawn without blending.
class OpacityMap {
public:
    /// Knows of nothing opaque.
    OpacityMap() = default;
    explicit OpacityMap(const Bitmap& bitmap);

    /// The largest rectangle found within `area` where smooth sampling meets only opaque texels; may be empty.
    [[nodiscard]] Rect opaqueCore(const Rect& area) const;

private:
    /// In squares, as is the result.
    [[nodiscard]] Rect largestOpaqueRect(int left, int top, int right, int bottom) const;

    int _columns = 0;
    int _rows = 0;
    std::vector<Pixel> _common; ///< Per square, the bits that all its pixels have.
};

} // namespace platform::gpu
