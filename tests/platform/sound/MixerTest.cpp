/*
 * Plays small generated sounds through the Mixer and checks what a Recorder hears, when playbacks
 * end, and how the output device is opened, lost and found again. Without a device, a call of
 * Ticker::tick mixes one tick of sound, and six ticks make 100 ms. With a device open, the device
 * sets the pace, and the tick only delivers the end of a sound. The Mixer's state outlives a test,
 * so several tests finish with a further tick or with closeDevice.
 */
#include "platform/sound/Mixer.hpp"

#include "tests/support/CapturedLines.hpp"
#include "tests/support/Listening.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace platform::sound {
namespace {

/// What the process writes to standard error, by any means, while this lives.
class StandardError {
public:
    StandardError() : _file(std::tmpfile()), _saved(dup(STDERR_FILENO)) {
        // The descriptor is replaced rather than the stream, so a C library that writes to it
        // directly is caught too. Text still buffered from before is flushed first, or it would
        // land in the file.
        std::fflush(stderr);
        dup2(fileno(_file), STDERR_FILENO);
    }
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;
    ~StandardError() {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
        std::fclose(_file);
    }

    [[nodiscard]] std::string text() const {
        std::fflush(stderr);
        // The end of the file gives the size. pread then reads from the start without moving the
        // offset, which the redirected descriptor shares, so later output is still appended.
        std::string text(static_cast<std::size_t>(lseek(fileno(_file), 0, SEEK_END)), '\0');
        pread(fileno(_file), text.data(), text.size(), 0);
        return text;
    }

private:
    std::FILE* _file;
    int _saved;
};

std::ptrdiff_t countMentions(const test::CapturedLines& captured, std::string_view text) {
    return std::ranges::count_if(captured.lines,
                                 [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

constexpr Uint32 MAX_OPEN_DEVICES = 16;

// Queues the event that SDL sends for a real device. For an added device the number is an index;
// for a removed one it is the id of the open device.
void reportDevice(Uint32 type, Uint32 which) {
    SDL_Event event{};
    event.type = type;
    event.adevice.which = which;
    SDL_PushEvent(&event);
}

TEST(Mixer, AppliesVolumeAndPan) {
    struct Case {
        PlayOptions options;
        std::pair<int, int> heard;
    };
    // Expected levels are in hundredths. Pan only lowers the side it turns away from: 0.5 halves
    // the left, 20 to 10, and leaves the right at 40. A volume above 1 amplifies, 0.2 * 1.7 giving
    // 34, while a negative one or NAN is silence.
    for (const Case& each : {Case{{}, {20, 40}}, Case{{.volume = 0.5}, {10, 20}}, Case{{.volume = 1.7}, {34, 68}},
                             Case{{.pan = -1}, {20, 0}}, Case{{.pan = 0.5}, {10, 40}}, Case{{.volume = -1}, {0, 0}},
                             Case{{.volume = NAN}, {0, 0}}}) {
        const Recorder recorder;
        const PlaybackHandle playback = Mixer::play(test::steadySound(0.2, 0.4, 2), each.options);
        Ticker::tick();
        EXPECT_EQ(test::lastFrameOf(recorder), each.heard);
        EXPECT_NEAR(playback->peaks().left * 100, each.heard.first, 0.1);
        EXPECT_NEAR(playback->peaks().right * 100, each.heard.second, 0.1);
        Ticker::tick();
    }
}

TEST(Mixer, JoinsLoopsSampleForSampleFromTheLoopStart) {
    const Recorder recorder;
    Mixer::play(test::countingSound(1000), {.plays = 3, .loopStart = durationOf(600)});
    Ticker::tick(5);

    std::vector<int> expected;
    // The first pass plays samples 1 to 1000 and the two repeats start after 600 samples, so 1000
    // + 400 + 400 = 1800 are expected, with no gap or doubled sample at a joint.
    for (const int first : {1, 601, 601}) {
        for (int sample = first; sample <= 1000; ++sample) {
            expected.push_back(sample);
        }
    }
    std::vector<int> heard = test::leftOf(recorder);
    heard.erase(heard.begin(), std::ranges::find(heard, 1));
    // Anything heard beyond the last pass is compared with zeros, which resize appends.
    expected.resize(heard.size());
    EXPECT_EQ(heard, expected);
}

TEST(Mixer, KeepsTheSameTimeWhetherOrNotAnyoneListens) {
    for (const bool listening : {false, true}) {
        std::optional<Recorder> recorder;
        if (listening) {
            recorder.emplace();
        }
        const PlaybackHandle playback =
            Mixer::play(test::steadySound(0.1, 0.1, 12), {.start = Milliseconds(100), .plays = 2});
        int ends = 0;
        Lifetime lifetime;
        playback->onEnd.add(lifetime, [&ends] { ++ends; });

        // The sound is 12 ticks long and starts 6 ticks in, so the first pass has 6 ticks left.
        // After 9 ticks the second pass is 3 ticks old, at 50 ms. Both passes take 6 + 12 = 18
        // ticks, so the end comes with the 18th and not with the 17th.
        Ticker::tick(9);
        EXPECT_DOUBLE_EQ(playback->position().count(), 50);
        Ticker::tick(8);
        EXPECT_EQ(ends, 0);
        Ticker::tick();
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(playback->isPlaying());
        Ticker::tick(20);
        EXPECT_EQ(ends, 1);
    }
}

TEST(Mixer, NeitherAStartInTheMiddleNorANewVolumeNorAStopClicks) {
    const Recorder recorder;
    const PlaybackHandle playback = Mixer::play(test::steadySound(0.8, 0.8), {.start = Milliseconds(100)});
    Lifetime lifetime;
    playback->onEnd.add(lifetime, [] { ADD_FAILURE() << "a stop is not an end"; });
    Ticker::tick();
    playback->setVolume(0.5);
    Ticker::tick(2);
    EXPECT_EQ(test::lastFrameOf(recorder).first, 40);
    playback->stop();
    Ticker::tick(2);

    EXPECT_EQ(test::lastFrameOf(recorder).first, 0);
    // Steps this small spread a rise from 0 to 0.8 over more than 160 samples, so a jump at the
    // start, the volume change or the stop would show.
    EXPECT_LT(test::largestStep(test::leftOf(recorder)), 0.005);
    // Only the three ticks before the stop count: 100 ms + 50 ms. The fade after it does not move
    // the position.
    EXPECT_DOUBLE_EQ(playback->position().count(), 150);
}

TEST(Mixer, LimitsAPileUpAndRecovers) {
    const Recorder recorder;
    const PlaybackHandle steady = Mixer::play(test::steadySound(0.2, 0.1));
    Ticker::tick();
    // Unlimited, the hits would add up to 20 * 0.9 = 18 on the left. They last two ticks, and by
    // the 30th the steady sound must be back at its own level.
    for (int hit = 0; hit < 20; ++hit) {
        Mixer::play(test::steadySound(0.9, -0.9, 2));
    }
    Ticker::tick(30);
    EXPECT_NEAR(test::peakOf(recorder.samples()), 0.89, 0.001);
    EXPECT_EQ(test::lastFrameOf(recorder), std::pair(20, 10));
    steady->stop();
    Ticker::tick();
}

TEST(Mixer, RefusesSoundsOnlyWhileEveryChannelIsBusy) {
    const SoundHandle sound = test::steadySound(0.1, 0.1, 1);
    EXPECT_FALSE(Mixer::play(nullptr));
    for (std::size_t count = 0; count < Mixer::MAX_PLAYBACKS; ++count) {
        ASSERT_TRUE(Mixer::play(sound));
    }
    EXPECT_FALSE(Mixer::play(sound));
    // The sounds are one tick long, so this tick ends them and frees their channels.
    Ticker::tick();
    EXPECT_TRUE(Mixer::play(sound));
    Ticker::tick();
}

TEST(Mixer, EndsWhatHasNothingToPlayInsteadOfLoopingIt) {
    constexpr std::int64_t ENDLESS = std::numeric_limits<std::int64_t>::max();
    const Recorder recorder;
    Mixer::play(Sound::fromSamples({}, 1), {.plays = ENDLESS});
    // Start and loop start both lie far behind the last of 100 samples, so a repeat would have no
    // samples to play, however many plays are left.
    Mixer::play(test::countingSound(100), {.start = Seconds(9), .plays = ENDLESS, .loopStart = Seconds(9)});
    Ticker::tick();
    EXPECT_EQ(Mixer::playingCount(), 0);
}

TEST(Mixer, ADevicePacesTheSoundsButTheirEndArrivesInATick) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Mixer::openDevice());
    const PlaybackHandle playback = Mixer::play(test::steadySound(0.1, 0.1, 3));
    bool ended = false;
    Lifetime lifetime;
    playback->onEnd.add(lifetime, [&ended] { ended = true; });
    // No tick is made here, so only the device can bring the playback to its end. The wait gives
    // up after 3000 * 10 ms, or 30 seconds.
    for (int wait = 0; wait < 3000 && playback->isPlaying(); ++wait) {
        std::this_thread::sleep_for(Milliseconds(10));
    }
    EXPECT_FALSE(playback->isPlaying());
    EXPECT_FALSE(ended);
    Ticker::tick();
    EXPECT_TRUE(ended);
    Mixer::closeDevice();
}

TEST(Mixer, LooksForAMissingDeviceAgainOnlyWhenTheSystemReportsANewOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Mixer::openDevice()); // so that nothing is left of an earlier silence
    Mixer::closeDevice();

    // A sound library that knows of no device at all, as on a machine without a sound card.
    const std::string noDevices = testing::TempDir() + "mixer-no-devices.conf";
    std::ofstream(noDevices).put('\n');
    setenv("ALSA_CONFIG_PATH", noDevices.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    {
        const test::CapturedLines captured;
        const StandardError standardError;
        EXPECT_FALSE(Mixer::openDevice());
        // Three attempts in all must leave one message of each kind: closing the device does not
        // make the Mixer look or complain again.
        for (int focusReturn = 0; focusReturn < 2; ++focusReturn) {
            Mixer::closeDevice();
            EXPECT_FALSE(Mixer::openDevice());
        }
        EXPECT_EQ(standardError.text(), "");
        EXPECT_EQ(countMentions(captured, "No sound device; playing silently"), 1);
        EXPECT_EQ(countMentions(captured, "[Mixer.openDevice] No sound:"), 1);
        EXPECT_TRUE(captured.mention("ALSA: pcm.c")); // the library's own complaint, for developers only

        reportDevice(SDL_AUDIODEVICEADDED, 0);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_TRUE(Mixer::openDevice());
    }
    Mixer::closeDevice();
    unsetenv("ALSA_CONFIG_PATH");
}

TEST(Mixer, GoesByTheGameClockOnceItsDeviceIsGone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Mixer::openDevice());
    const test::CapturedLines captured;
    const Recorder recorder;
    // While the device is open, a tick mixes nothing itself, so the recorder stays empty.
    Ticker::tick();
    EXPECT_TRUE(recorder.samples().empty());

    // SDL numbers the devices that it keeps open from 2.
    Uint32 id = 2;
    // The Mixer does not tell its device's id, so the one that is playing is looked for among the
    // ids 2 to 17.
    while (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_PLAYING && id < 2 + MAX_OPEN_DEVICES) {
        ++id;
    }
    reportDevice(SDL_AUDIODEVICEREMOVED, id);
    Ticker::tick();
    EXPECT_EQ(recorder.samples().size(), FRAMES_PER_TICK * OUTPUT_CHANNELS);
    EXPECT_TRUE(captured.mention("No sound device; playing silently"));
    EXPECT_FALSE(Mixer::openDevice());

    reportDevice(SDL_AUDIODEVICEADDED, 0);
    EXPECT_TRUE(Mixer::openDevice());
    Mixer::closeDevice();
}

TEST(Mixer, RunsSilentlyWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none of them", 1);
    EXPECT_FALSE(Mixer::openDevice());
    // The sound is as long as one tick, so the game clock alone must finish it.
    const PlaybackHandle playback = Mixer::play(test::countingSound(FRAMES_PER_TICK));
    Ticker::tick();
    EXPECT_FALSE(playback->isPlaying());
}

} // namespace
} // namespace platform::sound
