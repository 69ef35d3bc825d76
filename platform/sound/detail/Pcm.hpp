#pragma once

#include <cstdint>
#include <vector>

namespace platform::sound {

/// Interleaved samples as a file holds them.
struct Pcm {
    std::vector<std::int16_t> samples;
    int channels = 1;
    long rate = 0;
};

/// The number of frames that `frames` at `rate` become at the mixer's rate.
[[nodiscard]] std::int64_t framesAtMixerRate(std::int64_t frames, long rate);

[[nodiscard]] std::vector<std::int16_t> atMixerRate(Pcm pcm);

} // namespace platform::sound
