#pragma once

#include "platform/core/Time.hpp"

#include <cstdint>

namespace platform::sound {

/// Frames a second, of every sound and of the mixer's output. A frame is one sample of each channel.
constexpr int SAMPLE_RATE = 44100;

constexpr int FRAMES_PER_TICK = SAMPLE_RATE / TICKS_PER_SECOND;
static_assert(SAMPLE_RATE % TICKS_PER_SECOND == 0);

/// The mixer's output is interleaved, left then right, with full scale at 1.
constexpr int OUTPUT_CHANNELS = 2;

/// The whole number of frames nearest to a time that is not negative.
[[nodiscard]] constexpr std::int64_t framesIn(Seconds time) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the time is not negative, and llround is not constexpr
    return static_cast<std::int64_t>(time.count() * SAMPLE_RATE + 0.5);
}

[[nodiscard]] constexpr Milliseconds durationOf(std::int64_t frames) {
    return Milliseconds(static_cast<double>(frames) * 1000 / SAMPLE_RATE);
}

} // namespace platform::sound
