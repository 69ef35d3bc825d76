#pragma once

#include <cstdint>
#include <vector>

namespace platform::classic {

/// Blurs an object, or puts a blurred copy of its shape behind it.
struct Filter {
    enum class Kind { Blur, Glow };

    Kind kind = Kind::Blur;
    /// How wide an edge is smeared, in the object's own units: half of it falls outside the object.
    double blurX = 0;
    double blurY = 0;
    /// Passes of the blur: 1 gives a linear ramp, 3 is close to a bell curve.
    int quality = 1;
    /// Of a glow: 0xRRGGBB, its opacity, and the factor that hardens it.
    std::uint32_t colour = 0;
    double alpha = 1;
    double strength = 1;

    [[nodiscard]] static constexpr Filter blur(double blurX, double blurY, int quality = 1) {
        return {Kind::Blur, blurX, blurY, quality};
    }
    [[nodiscard]] static constexpr Filter glow(std::uint32_t colour, double alpha, double blurX, double blurY,
                                               double strength = 2, int quality = 1) {
        return {Kind::Glow, blurX, blurY, quality, colour, alpha, strength};
    }

    constexpr bool operator==(const Filter&) const = default;
};

/// Applied in order.
using Filters = std::vector<Filter>;

} // namespace platform::classic
