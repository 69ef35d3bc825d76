/*
 * Feeds whole, patched and shortened WAV bytes to Sound::fromWav and checks the samples or the
 * refusal that comes back. Most inputs start as the same three-sample file from writeWav, in which
 * patched overwrites one header field.
 */
#include "platform/sound/detail/Wav.hpp"

#include "platform/sound/Mixer.hpp"
#include "tests/support/Listening.hpp"

#include <gmock/gmock.h>

namespace platform::sound {
namespace {

using testing::ElementsAre;

// Byte offsets of the fields in a plain 44-byte WAV header; the samples follow the four bytes of
// the data size.
constexpr std::size_t CHANNELS_AT = 22;
constexpr std::size_t RATE_AT = 24;
constexpr std::size_t BITS_AT = 34;
constexpr std::size_t DATA_SIZE_AT = 40;

// The patch overwrites bytes in place and never changes the length; an empty one gives the file as
// written.
Bytes patched(std::size_t at, const Bytes& patch) {
    Bytes wav = writeWav({{0x1000, 0x3020, 0x5040}, 1, SAMPLE_RATE});
    std::ranges::copy(patch, wav.begin() + static_cast<std::ptrdiff_t>(at));
    return wav;
}

Sound::Samples samplesOf(const Bytes& wav) {
    const SoundHandle sound = *Sound::fromWav(wav);
    return {sound->samples().begin(), sound->samples().end()};
}

TEST(Wav, ARecordingReadsBack) {
    const Recorder recorder;
    const PlaybackHandle playback = Mixer::play(test::steadySound(0.25, -0.125));
    Ticker::tick(6);
    const SoundHandle sound = *Sound::fromWav(recorder.toWav());
    EXPECT_EQ(sound->channels(), 2);
    EXPECT_DOUBLE_EQ(sound->length().count(), 100);
    // -0.125 * 32768 = -4096.
    EXPECT_EQ(sound->samples().back(), -4096);
    playback->stop();
    Ticker::tick();
}

TEST(Wav, OtherWidthsAndRatesAreConverted) {
    // The data bytes are 00 10 20 30 40 50. Read as 24 bits, lowest byte first, the first three
    // make 0x201000, of which the upper 16 bits are kept. Read as 8 bits they are unsigned, so
    // 0x00 is the lowest level and 0x10 becomes -0x7000.
    EXPECT_THAT(samplesOf(patched(BITS_AT, {24})), ElementsAre(0x2010, 0x5040));
    EXPECT_THAT(samplesOf(patched(BITS_AT, {8})), ElementsAre(-0x8000, -0x7000, -0x6000, -0x5000, -0x4000, -0x3000));
    // At half the rate a midpoint follows each sample, and the last sample, having no successor,
    // is repeated.
    EXPECT_THAT(samplesOf(writeWav({{0, 100, 300}, 1, SAMPLE_RATE / 2})), ElementsAre(0, 50, 100, 200, 300, 300));
}

TEST(Wav, BadInputIsAnError) {
    for (const Bytes& wav : {Bytes{}, patched(0, {'X'}), patched(CHANNELS_AT, {0}), patched(CHANNELS_AT, {3}),
                             patched(RATE_AT, {1, 0}), patched(BITS_AT, {0}), patched(16, {255, 255, 255, 255})}) {
        EXPECT_FALSE(Sound::fromWav(wav));
    }
    const Bytes whole = patched(0, {});
    // Sizes 0 to 43 all cut into the header.
    for (std::size_t size = 0; size < DATA_SIZE_AT + 4; ++size) {
        EXPECT_FALSE(Sound::fromWav(ByteView(whole).first(size))) << size;
    }
}

TEST(Wav, TheDataDecidesTheLengthNotTheHeader) {
    EXPECT_EQ(samplesOf(patched(DATA_SIZE_AT, {255, 255, 255, 255})).size(), 3);
}

} // namespace
} // namespace platform::sound
