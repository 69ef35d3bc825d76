#pragma once

#include "framework/Prelude.hpp"
#include "platform/gpu/Image.hpp"

namespace com::pellbrook::utils {

/// A solid, possibly translucent, rectangle.
class GpuColourBlock : public gpu::Image {
public:
    /// `argb` is 0xAARRGGBB: 0xBB000000 is a dark veil.
    GpuColourBlock(double x, double y, double w, double h, std::uint32_t argb);

    void dispose() override;
};

} // namespace com::pellbrook::utils
