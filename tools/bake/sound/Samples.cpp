/*
 * Converts between seconds and sample counts and between decibels and gains, and measures, mixes,
 * fades and loops buffers of samples. The editing functions change the caller's buffer in place.
 * They treat it as one flat row, so a caller with interleaved stereo has to allow for two samples
 * per moment.
 */
#include "tools/bake/sound/Samples.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

// Negative times count as 0, because the result is unsigned.
std::size_t samplesIn(double seconds) {
    return platform::sound::framesIn(platform::Seconds(std::max(seconds, 0.0)));
}

double secondsAt(std::size_t sample) {
    return static_cast<double>(sample) / SAMPLE_RATE;
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double toDecibels(double gain) {
    return 20 * std::log10(gain);
}

double peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double rmsOf(std::span<const float> samples) {
    double energy = 0;
    for (const double sample : samples) {
        energy += sample * sample;
    }
    return samples.empty() ? 0 : std::sqrt(energy / static_cast<double>(samples.size()));
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples) {
        sample = static_cast<float>(sample * gain);
    }
}

void mixInto(Samples& target, std::span<const float> source, std::size_t at, double gain) {
    // This may move the buffer of `target`, so `source` must not be a view into it.
    target.resize(std::max(target.size(), at + source.size()));
    for (std::size_t index = 0; index < source.size(); ++index) {
        target[at + index] += static_cast<float>(source[index] * gain);
    }
}

void fadeEnds(Samples& samples, double in, double out) {
    // Taking an iterator lets one curve serve both ends, as the reverse iterator walks inwards
    // from the last sample. Over 4 samples the gains are 0, 0.15, 0.5 and 0.85.
    const auto fade = [&samples](auto sample, double seconds) {
        const std::size_t length = std::min(samplesIn(seconds), samples.size());
        for (std::size_t index = 0; index < length; ++index) {
            const double angle = std::numbers::pi * static_cast<double>(index) / static_cast<double>(length);
            *sample++ *= static_cast<float>((1 - std::cos(angle)) / 2);
        }
    };
    fade(samples.begin(), in);
    fade(samples.rbegin(), out);
}

void foldIntoLoop(Samples& samples, std::size_t length) {
    // A tail longer than the loop wraps round more than once: with a length of 4, sample 9 lands
    // on 1. Stereo needs an even length, or the channels would swap.
    for (std::size_t index = length; index < samples.size(); ++index) {
        samples[index % length] += samples[index];
    }
    samples.resize(length);
}

} // namespace bake
