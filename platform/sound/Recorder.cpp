/*
 * Collects the mixer's output by listening to its signal, and converts the collected floats to
 * 16-bit samples for the WAV writer.
 */
#include "platform/sound/Recorder.hpp"

#include "platform/sound/Format.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/sound/detail/Wav.hpp"

#include <cmath>
#include <limits>

namespace platform::sound {

Recorder::Recorder() {
    Mixer::onOutput().add(_lifetime, [this](std::span<const float> output) {
        _samples.insert(_samples.end(), output.begin(), output.end());
    });
}

Bytes Recorder::toWav() const {
    Pcm pcm{.channels = OUTPUT_CHANNELS, .rate = SAMPLE_RATE};
    pcm.samples.reserve(_samples.size());
    for (const float sample : _samples) {
        // Full scale becomes 32767, so 0.5 gives 16383.5, which rounds to 16384.
        pcm.samples.push_back(
            static_cast<std::int16_t>(std::lround(sample * std::numeric_limits<std::int16_t>::max())));
    }
    return writeWav(pcm);
}

} // namespace platform::sound
