#include "platform/sound/Sound.hpp"

#include "platform/sound/Format.hpp"
#include "platform/sound/detail/Mp3Reader.hpp"
#include "platform/sound/detail/Wav.hpp"

#include <cassert>

namespace platform::sound {
namespace {

/// Up to this length decoding takes about a millisecond, and an effect should sound in the tick that asks for it.
constexpr Seconds LONGEST_DECODED_AT_ONCE{2.5};

} // namespace

Sound::Sound(std::shared_future<Samples> samples, std::int64_t frames, int channels)
    : _samples(std::move(samples)), _frames(frames), _channels(channels) {}

Result<SoundHandle> Sound::fromMp3(Bytes bytes) {
    auto reader = std::make_unique<Mp3Reader>(std::move(bytes));
    if (reader->frames() == 0) {
        return Error{"not MP3 data"};
    }
    const int channels = reader->channels();
    const std::int64_t frames = framesAtMixerRate(reader->frames(), reader->rate());
    if (frames <= framesIn(LONGEST_DECODED_AT_ONCE)) {
        return fromSamples(atMixerRate(reader->decode()), channels);
    }
    // Not a background job answered in a tick: the device's thread must see the samples as soon as they exist.
    auto decoding = std::async(
        std::launch::async, [](std::unique_ptr<Mp3Reader> source) { return atMixerRate(source->decode()); },
        std::move(reader));
    return SoundHandle(new Sound(decoding.share(), frames, channels));
}

Result<SoundHandle> Sound::fromWav(ByteView bytes) {
    Result<Pcm> pcm = readWav(bytes);
    if (!pcm) {
        return pcm.error();
    }
    const int channels = pcm->channels;
    return fromSamples(atMixerRate(std::move(*pcm)), channels);
}

SoundHandle Sound::fromSamples(Samples samples, int channels) {
    assert(channels == 1 || channels == 2);
    const std::int64_t frames = std::ssize(samples) / channels;
    std::promise<Samples> decoded;
    decoded.set_value(std::move(samples));
    return SoundHandle(new Sound(decoded.get_future().share(), frames, channels));
}

Milliseconds Sound::length() const {
    return durationOf(_frames);
}

bool Sound::isDecoded() const {
    return _samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::span<const std::int16_t> Sound::samples() const {
    return _samples.get();
}

} // namespace platform::sound
