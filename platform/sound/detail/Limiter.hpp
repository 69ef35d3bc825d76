#pragma once

#include "platform/sound/Format.hpp"

#include <array>
#include <cstddef>
#include <span>

namespace platform::sound {

/// Keeps the output under a ceiling without distorting it. It delays the signal by a moment, which lets it turn the
/// gain down smoothly before a peak comes out. What stays under the ceiling passes unchanged.
class Limiter {
public:
    /// -1 dBFS.
    static constexpr double CEILING = 0.89;

    void process(std::span<float> samples);

private:
    static constexpr std::size_t LOOK_AHEAD = 64;

    struct Slot {
        std::array<float, OUTPUT_CHANNELS> frame{};
        double cut = 0;
    };

    /// The share to take off the gain, held until the frame with this peak has come out.
    double heldCut(double peak);

    std::array<Slot, LOOK_AHEAD> _slots;
    std::size_t _next = 0;
    double _cutSum = 0;
    double _cut = 0;
    std::size_t _holdLeft = 0;
};

} // namespace platform::sound
