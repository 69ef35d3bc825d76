#pragma once

/// Sounds whose level and place can be read off the mixer's output, and ways to read it.

#include "platform/core/Ticker.hpp"
#include "platform/sound/Format.hpp"
#include "platform/sound/Recorder.hpp"
#include "platform/sound/Sound.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace test {

constexpr double FULL_SCALE = 32768;

/// Every sample is `left` on the left and `right` on the right.
inline platform::sound::SoundHandle steadySound(double left, double right, int ticks = 60) {
    platform::sound::Sound::Samples samples;
    for (int frame = 0; frame < ticks * platform::sound::FRAMES_PER_TICK; ++frame) {
        samples.push_back(static_cast<std::int16_t>(left * FULL_SCALE));
        samples.push_back(static_cast<std::int16_t>(right * FULL_SCALE));
    }
    return platform::sound::Sound::fromSamples(std::move(samples), 2);
}

/// Each sample is the number of its frame, counted from 1.
inline platform::sound::SoundHandle countingSound(int frames) {
    platform::sound::Sound::Samples samples(frames);
    std::iota(samples.begin(), samples.end(), 1);
    return platform::sound::Sound::fromSamples(std::move(samples), 1);
}

inline double peakOf(std::span<const float> samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0F,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

/// The left side of a recording in the steps of a 16-bit sample.
inline std::vector<int> leftOf(const platform::sound::Recorder& recorder) {
    std::vector<int> left;
    for (std::size_t at = 0; at < recorder.samples().size(); at += platform::sound::OUTPUT_CHANNELS) {
        left.push_back(static_cast<int>(std::lround(recorder.samples()[at] * FULL_SCALE)));
    }
    return left;
}

/// The largest change from one sample to the next, with full scale at 1. A click is a large one.
inline double largestStep(std::span<const int> samples) {
    int largest = 0;
    for (std::size_t at = 1; at < samples.size(); ++at) {
        largest = std::max(largest, std::abs(samples[at] - samples[at - 1]));
    }
    return largest / FULL_SCALE;
}

/// The last frame of a recording, in hundredths of full scale.
inline std::pair<int, int> lastFrameOf(const platform::sound::Recorder& recorder) {
    const auto frame = recorder.samples().last(2);
    return {std::lround(frame[0] * 100), std::lround(frame[1] * 100)};
}

} // namespace test
