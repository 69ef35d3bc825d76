/*
 * Decodes the game's real sound files and measures their samples, so it needs the assets folder in
 * the working directory. Effects are checked one by one for level and quiet ends, and against each
 * other for likeness. Loops are played across their seam through the mixer, and a recorder
 * captures what comes out. The last test mixes many effects over the music to check the level of
 * the whole.
 */
#include "framework/assets/AssetManager.hpp"
#include "framework/assets/FileAssetSource.hpp"
#include "framework/audio/Audio.hpp"
#include "game/audio/HaFMusic.hpp"
#include "platform/sound/Mixer.hpp"
#include "tests/support/Listening.hpp"

#include <gtest/gtest.h>

namespace com::marrowjet::haf {
namespace {

using com::pellbrook::assets::AssetManager;
using com::pellbrook::audio::Audio;
using com::pellbrook::audio::AudioTrack;
using platform::Ticker;
using platform::sound::framesIn;
using platform::sound::Mixer;
using platform::sound::Recorder;
using platform::sound::SoundHandle;
using test::FULL_SCALE;

/// -1 dBFS.
constexpr double HIGHEST_PEAK = 0.892;

const std::string RUMBLE = "sfx/mega dig anim.mp3";
const std::vector<std::string> LOOPS{"music/loop.mp3", "music/menu.mp3", RUMBLE};

/// Every effect that the game plays once.
std::vector<std::string> effectIDs() {
    std::vector<std::string> ids;
    for (const std::string name :
         {"pickupbone",        "bonus activate ding", "bonus deactivate",   "throwdinosaur", "nudge",
          "MAGNETPULL",        "REPELSOUND",          "lava pulse sfx",     "eggopen",       "babydinosaurs",
          "lavadino",          "horizontalchomp",     "egglandfromdropped", "reward",        "bonusaward",
          "spendcoinbutton",   "fund a dig anim",     "fundadignew",        "fundadigold",   "megadigequip",
          "dinoboneequipslot", "boneinwrongslot",     "land in museum set", "scrollmuseum",  "photosfx"}) {
        ids.push_back("sfx/" + name + ".mp3");
    }
    // Numbered variants start at 1, so "menuclick" stands for menuclick1.mp3 to menuclick4.mp3.
    // With the 25 names above this makes 55 effects.
    for (const auto& [name, variants] : std::map<std::string, int>{{"menuclick", 4},
                                                                   {"connectbone", 3},
                                                                   {"egghit", 5},
                                                                   {"hitbone", 3},
                                                                   {"coincollect", 3},
                                                                   {"coinjuicy", 3},
                                                                   {"scorepoint", 6},
                                                                   {"Ptero SFX ", 3}}) {
        for (int variant = 1; variant <= variants; ++variant) {
            ids.push_back("sfx/" + name + std::to_string(variant) + ".mp3");
        }
    }
    return ids;
}

double peakOf(std::span<const std::int16_t> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // The lowest sample is negated as an int, since 32768 does not fit in 16 bits. Samples of -300
    // and 200 give 300 / FULL_SCALE. The span must not be empty.
    return std::max<int>(-low, high) / FULL_SCALE;
}

// Sums the products of samples at equal positions over the shorter length, without scaling: {3, 4}
// with itself gives 25. Callers divide by the signals' own energy to get a measure that loudness
// doesn't affect.
template <typename Sample>
double correlation(std::span<const Sample> first, std::span<const Sample> second) {
    double sum = 0;
    for (std::size_t at = 0; at < std::min(first.size(), second.size()); ++at) {
        sum += static_cast<double>(first[at]) * second[at];
    }
    return sum;
}

template <typename Sample>
double rmsOf(std::span<const Sample> samples) {
    return std::sqrt(correlation(samples, samples) / static_cast<double>(samples.size()));
}

class BakedSounds : public testing::Test {
protected:
    BakedSounds() {
        AssetManager::setAssetSource(std::make_unique<pellbrook::assets::FileAssetSource>("assets/"));
        AssetManager::addAssetTypeSource("mp3", "mp3/");
        Audio::music = std::make_unique<AudioTrack>(std::make_shared<HaFMusic>());
        Audio::sfx = std::make_unique<AudioTrack>();
    }

    // Throws on a sound that can't be loaded, so the tests can use the handle without checking it
    // for null.
    static SoundHandle load(const std::string& id) {
        SoundHandle sound = AssetManager::loadSound(id);
        if (!sound) {
            throw std::runtime_error(id + " is missing or does not decode");
        }
        return sound;
    }
};

TEST_F(BakedSounds, EveryEffectIsAudibleUnclippedAndQuietAtItsEnds) {
    constexpr std::size_t EDGE = 16;
    for (const std::string& id : effectIDs()) {
        const SoundHandle sound = load(id);
        EXPECT_GT(peakOf(sound->samples()), 0.1) << id;
        EXPECT_LT(peakOf(sound->samples()), HIGHEST_PEAK) << id;
        EXPECT_LT(peakOf(sound->samples().first(EDGE)), 0.01) << id;
        EXPECT_LT(peakOf(sound->samples().last(EDGE)), 0.01) << id;
    }
    // 0.55 * 1.7 = 0.935, which still stays below full scale.
    EXPECT_LT(peakOf(load("sfx/land in museum set.mp3")->samples()), 0.55) << "it is played at volume 1.7";
}

TEST_F(BakedSounds, NoTwoAreAlike) {
    std::map<std::string, SoundHandle> earlier;
    for (const std::string& id : effectIDs()) {
        const SoundHandle sound = load(id);
        const auto samples = sound->samples();
        for (const auto& [otherID, other] : earlier) {
            const double scale =
                std::sqrt(correlation(samples, samples) * correlation(other->samples(), other->samples()));
            // Dividing by the scale gives 1 for a copy at any volume and -1 for an inverted one,
            // hence the absolute value. Where lengths differ, the sum covers the shared part but
            // the scale covers both sounds whole.
            EXPECT_LT(std::abs(correlation(samples, other->samples())) / scale, 0.8) << id << " and " << otherID;
        }
        earlier[id] = sound;
    }
}

TEST_F(BakedSounds, LoopsHaveNoGapOrJumpAtTheirSeam) {
    // The seam is heard a little after the middle of the recording, as the limiter delays it.
    constexpr int TICKS_AROUND = 30;
    constexpr std::size_t SEAM_FRAMES = 128;
    for (const std::string& id : LOOPS) {
        const SoundHandle sound = load(id);
        EXPECT_LT(peakOf(sound->samples()), HIGHEST_PEAK) << id;
        // The rumble must last 3 seconds exactly, and the music between 45 and 60.
        EXPECT_NEAR(platform::Seconds(sound->length()).count(), id == RUMBLE ? 3 : 52.5, id == RUMBLE ? 1e-9 : 7.5)
            << id;

        const Recorder recorder;
        // Starts 30 ticks before the end and allows a second pass, so that 60 ticks of recording
        // have the seam near their middle.
        const auto playback =
            Mixer::play(sound, {.start = sound->length() - TICKS_AROUND * platform::TICK, .plays = 2});
        Ticker::tick(2 * TICKS_AROUND);
        const std::vector<int> left = test::leftOf(recorder);
        const auto before = std::span(left).first(left.size() / 2);
        const auto seam = std::span(left).subspan(before.size(), SEAM_FRAMES);
        const auto approach = before.last(framesIn(platform::Milliseconds(30)));
        // A click would show as a step between samples far larger than those in the 30 ms before
        // the seam.
        EXPECT_LT(test::largestStep(seam), 2 * test::largestStep(approach)) << id;
        // A gap would show as a drop in level. The next check makes sure that the approach has not
        // faded out itself, as two near silences would otherwise pass as a smooth seam.
        EXPECT_GT(rmsOf(seam), rmsOf(approach) / 4) << id;
        EXPECT_GT(rmsOf(approach), rmsOf(before) / 20) << id;
        // The second pass is still playing and would otherwise run into the next loop's recording.
        playback->stop();
        Ticker::tick();
    }
}

TEST_F(BakedSounds, ABreakOfTwentyHitsOverTheMusicNeverClips) {
    Audio::music->playLongAudioID(HaFMusic::MAIN_GAME);
    Recorder recorder;
    Ticker::tick(60);
    // Measured before any hit is played, as the yardstick for the last check.
    const double musicPeak = test::peakOf(recorder.samples());
    // Both sounds of all 20 hits start between two ticks, so 40 effects overlap. The remainders go
    // round the variants: hit 7 plays egghit3 and hitbone2.
    for (int hit = 0; hit < 20; ++hit) {
        ASSERT_TRUE(Audio::sfx->playShortAudioFile("sfx/egghit" + std::to_string(1 + hit % 5) + ".mp3"));
        ASSERT_TRUE(Audio::sfx->playShortAudioFile("sfx/hitbone" + std::to_string(1 + hit % 3) + ".mp3"));
    }
    Ticker::tick(60);
    EXPECT_LT(test::peakOf(recorder.samples()), HIGHEST_PEAK);
    // Staying below the limit would also be true of hits that can't be heard, so the peak must at
    // least double as well. The recorder still holds the music from before the hits.
    EXPECT_GT(test::peakOf(recorder.samples()), 2 * musicPeak);
}

} // namespace
} // namespace com::marrowjet::haf
