#pragma once

#include "platform/gpu/PixelBox.hpp"

#include <span>
#include <vector>

namespace platform::gpu {

/// The parts of a target that opaque quads hide, gathered from front to back.
class Cover {
public:
    /// To leave out fewer pixels than this costs more than to draw them.
    static constexpr int SMALLEST_AREA = 32 * 32;

    void clear() { _opaque.clear(); }
    void add(const PixelBox& opaque);

    /// Boxes that do not overlap and hold all of `box` that can be seen. They last until the next call.
    [[nodiscard]] std::span<const PixelBox> visibleParts(const PixelBox& box);

private:
    void cutOut(const PixelBox& opaque);

    std::vector<PixelBox> _opaque;
    std::vector<PixelBox> _parts;
};

} // namespace platform::gpu
