#include "platform/sound/Mixer.hpp"

#include "tests/support/Listening.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <thread>

namespace platform::sound {
namespace {

TEST(Mixer, AppliesVolumeAndPan) {
    struct Case {
        PlayOptions options;
        std::pair<int, int> heard;
    };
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
    for (const int first : {1, 601, 601}) {
        for (int sample = first; sample <= 1000; ++sample) {
            expected.push_back(sample);
        }
    }
    std::vector<int> heard = test::leftOf(recorder);
    heard.erase(heard.begin(), std::ranges::find(heard, 1));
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
    EXPECT_LT(test::largestStep(test::leftOf(recorder)), 0.005);
    EXPECT_DOUBLE_EQ(playback->position().count(), 150);
}

TEST(Mixer, LimitsAPileUpAndRecovers) {
    const Recorder recorder;
    Mixer::play(test::steadySound(0.2, 0.1));
    Ticker::tick();
    for (int hit = 0; hit < 20; ++hit) {
        Mixer::play(test::steadySound(0.9, -0.9, 2));
    }
    Ticker::tick(30);
    EXPECT_NEAR(test::peakOf(recorder.samples()), 0.89, 0.001);
    EXPECT_EQ(test::lastFrameOf(recorder), std::pair(20, 10));
}

TEST(Mixer, RefusesSoundsOnlyWhileEveryChannelIsBusy) {
    const SoundHandle sound = test::steadySound(0.1, 0.1, 1);
    EXPECT_FALSE(Mixer::play(nullptr));
    for (std::size_t count = 0; count < Mixer::MAX_PLAYBACKS; ++count) {
        ASSERT_TRUE(Mixer::play(sound));
    }
    EXPECT_FALSE(Mixer::play(sound));
    Ticker::tick();
    EXPECT_TRUE(Mixer::play(sound));
}

TEST(Mixer, EndsWhatHasNothingToPlayInsteadOfLoopingIt) {
    constexpr std::int64_t ENDLESS = std::numeric_limits<std::int64_t>::max();
    const Recorder recorder;
    Mixer::play(Sound::fromSamples({}, 1), {.plays = ENDLESS});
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
    for (int wait = 0; wait < 3000 && playback->isPlaying(); ++wait) {
        std::this_thread::sleep_for(Milliseconds(10));
    }
    EXPECT_FALSE(playback->isPlaying());
    EXPECT_FALSE(ended);
    Ticker::tick();
    EXPECT_TRUE(ended);
    Mixer::closeDevice();
}

TEST(Mixer, RunsSilentlyWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none of them", 1);
    EXPECT_FALSE(Mixer::openDevice());
    const PlaybackHandle playback = Mixer::play(test::countingSound(FRAMES_PER_TICK));
    Ticker::tick();
    EXPECT_FALSE(playback->isPlaying());
}

} // namespace
} // namespace platform::sound
