#pragma once

/// The pictures of the parts. Their atlas is loaded for the whole run.

#include "game/Prelude.hpp"

#include <memory>

namespace platform::gpu {
class Image;
}

namespace com::marrowjet::haf {

constexpr const char* PART_ATLAS = "bone";
/// A texture's name is one of these and the bone id.
constexpr const char* PART_PREFIX = "bone";
constexpr const char* GLOW_PREFIX = "glow";

/// A glow's picture measures half its part's each way, and this much more on every side.
constexpr int GLOW_MARGIN = 16;

/// The part, scaled to outline units, with its top-left corner on the origin.
[[nodiscard]] std::shared_ptr<gpu::Image> makePartImage(int boneID);

/// The part's white glow, scaled to outline units. `partPivot` is the pivot of the part's own image: placed and turned
/// as that image is, the glow lies right behind it.
[[nodiscard]] std::shared_ptr<gpu::Image> makeGlowImage(int boneID, Point partPivot);

} // namespace com::marrowjet::haf
