#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Time.hpp"

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <vector>

namespace platform::sound {

class Sound;

/// A sound is shared between whoever keeps it and the playbacks that use it. Null means no sound.
using SoundHandle = std::shared_ptr<const Sound>;

/// Mono or stereo samples in memory, ready for `Mixer::play`.
class Sound {
public:
    using Samples = std::vector<std::int16_t>;

    /// Returns at once whatever the length: a long sound is only measured here, and decoded on a thread of its own.
    [[nodiscard]] static Result<SoundHandle> fromMp3(Bytes bytes);

    /// Reads a WAV file of 8, 16, 24 or 32-bit integer samples.
    [[nodiscard]] static Result<SoundHandle> fromWav(ByteView bytes);

    /// Takes interleaved samples at `SAMPLE_RATE`, of one or two channels.
    [[nodiscard]] static SoundHandle fromSamples(Samples samples, int channels);

    [[nodiscard]] int channels() const { return _channels; }
    [[nodiscard]] std::int64_t frames() const { return _frames; }
    [[nodiscard]] Milliseconds length() const;

    /// False while a long sound is still being decoded. It may be played all the same.
    [[nodiscard]] bool isDecoded() const;

    /// The interleaved samples. Waits until they are decoded.
    [[nodiscard]] std::span<const std::int16_t> samples() const;

private:
    Sound(std::shared_future<Samples> samples, std::int64_t frames, int channels);

    std::shared_future<Samples> _samples;
    std::int64_t _frames;
    int _channels;
};

} // namespace platform::sound
