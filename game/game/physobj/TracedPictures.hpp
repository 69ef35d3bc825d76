#pragma once

#include "game/game/data/BoneData.hpp"
#include "platform/gpu/Image.hpp"

namespace com::marrowjet::haf {

/// A fossil's picture and its glow, each with its pivot on the origin of the body that was traced from it.
struct TracedPictures {
    /// `graphicOffset` is the traced body's.
    TracedPictures(const BoneData& part, Point graphicOffset);

    std::shared_ptr<gpu::Image> picture;
    std::shared_ptr<gpu::Image> glow;
};

/// Where a picture's top-left corner lies in its parent.
[[nodiscard]] Point topLeftCorner(const gpu::DisplayObject& picture);

} // namespace com::marrowjet::haf
