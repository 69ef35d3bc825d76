/*
 * Brings samples to the mixer's rate by drawing a straight line between neighbouring source
 * frames. Samples already at that rate are moved through unchanged.
 */
#include "platform/sound/detail/Pcm.hpp"

#include "platform/sound/Format.hpp"

#include <algorithm>
#include <cmath>

namespace platform::sound {

std::int64_t framesAtMixerRate(std::int64_t frames, long rate) {
    // Multiplies first to keep the fraction until the division, which rounds down. The rate must
    // not be 0.
    return frames * SAMPLE_RATE / rate;
}

std::vector<std::int16_t> atMixerRate(Pcm pcm) {
    if (pcm.rate == SAMPLE_RATE) {
        return std::move(pcm.samples);
    }
    const std::int64_t sourceFrames = std::ssize(pcm.samples) / pcm.channels;
    const std::int64_t frames = framesAtMixerRate(sourceFrames, pcm.rate);
    std::vector<std::int16_t> samples;
    samples.reserve(frames * pcm.channels);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        // At half the mixer's rate, output frame 3 lies at 1.5 in the source: halfway between
        // frames 1 and 2.
        const std::int64_t before = frame * pcm.rate / SAMPLE_RATE;
        // The last source frame has no successor and is blended with itself.
        const std::int64_t after = std::min(before + 1, sourceFrames - 1);
        const double between = static_cast<double>(frame * pcm.rate % SAMPLE_RATE) / SAMPLE_RATE;
        for (int channel = 0; channel < pcm.channels; ++channel) {
            const double from = pcm.samples[before * pcm.channels + channel];
            const double to = pcm.samples[after * pcm.channels + channel];
            samples.push_back(static_cast<std::int16_t>(std::lround(std::lerp(from, to, between))));
        }
    }
    return samples;
}

} // namespace platform::sound
