#pragma once

#include "platform/sound/Format.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace bake {

using platform::sound::SAMPLE_RATE;

/// Sound in the making, with full scale at 1. Stereo is interleaved.
using Samples = std::vector<float>;

/// In dBFS. It leaves room under -1 for the overshoot of the MP3 encoder.
constexpr double HIGHEST_PEAK = -1.7;

[[nodiscard]] std::size_t samplesIn(double seconds);
[[nodiscard]] double secondsAt(std::size_t sample);

[[nodiscard]] double fromDecibels(double decibels);
[[nodiscard]] double toDecibels(double gain);

[[nodiscard]] double peakOf(std::span<const float> samples);
[[nodiscard]] double rmsOf(std::span<const float> samples);

void amplify(Samples& samples, double gain);

/// Adds `source` from the sample `at` on, making `target` as long as that needs.
void mixInto(Samples& target, std::span<const float> source, std::size_t at, double gain);

/// Eases the first and the last so many seconds of mono samples in and out.
void fadeEnds(Samples& samples, double in, double out);

/// Cuts to `length` samples and adds what rang on past it to the start, as it would when played in a loop.
void foldIntoLoop(Samples& samples, std::size_t length);

} // namespace bake
