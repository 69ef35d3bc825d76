#pragma once

#include "framework/Prelude.hpp"
#include "platform/core/Bitmap.hpp"
#include "platform/gpu/DisplayObject.hpp"

#include <optional>

namespace com::pellbrook::utils {

class GpuUtils {
public:
    /// A picture of the object's bounds, or of `cropRect`, both in its own coordinates, with `scale` pixels to the
    /// unit. The size of the stage does not matter. `backgroundColor` is 0xAARRGGBB, and is made opaque unless
    /// `transparentBackground`. Masks work whatever `depthAndStencil` says.
    ///
    /// None without an object, and for an area that has no pixels, far too many, or a size that is not a number.
    [[nodiscard]] static std::optional<Bitmap>
    copyAsBitmapData(gpu::DisplayObject* object, bool transparentBackground = true,
                     std::uint32_t backgroundColor = 0xCCCCCC, bool depthAndStencil = true,
                     const std::optional<Rect>& cropRect = std::nullopt, double scale = 1);
};

} // namespace com::pellbrook::utils
