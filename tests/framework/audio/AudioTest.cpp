/*
 * Plays tunes through the static Audio tracks and compares the mixer's recorded output with
 * volumes worked out by hand. Each platform tick runs Audio::update, so a test issues commands,
 * lets a number of ticks pass with heardAfter and looks at the last frame heard. A tick is a
 * sixtieth of a second, and the first one already sounds at a fade's start, so 16 ticks show a
 * one-second fade at a quarter. Sounds come from a small AudioList or from an asset source that
 * knows one file.
 */
#include "framework/audio/Audio.hpp"

#include "framework/assets/AssetManager.hpp"
#include "platform/sound/Mixer.hpp"
#include "tests/support/Listening.hpp"

#include <gmock/gmock.h>

namespace com::pellbrook::audio {
namespace {

using platform::TICK;
using Heard = std::pair<int, int>;

// Each of the two tunes sounds on one side only, so the output shows both volumes at once.
constexpr AudioID LEFT = 1;
constexpr AudioID RIGHT = 2;
constexpr AudioID COUNTING = 3;
constexpr AudioID SHORT_LEFT = 4;
constexpr AudioID FROM_FILE = 5;
// Half a second of sound, or 30 ticks.
constexpr int COUNTING_FRAMES = 22050;

class Tunes : public AudioList {
public:
    // A level heard is amplitude times volume in percent: LEFT gives 0.5 * 0.4 = 20, RIGHT 0.5 *
    // 0.8 = 40. The optional third argument of steadySound is a length in ticks, so SHORT_LEFT
    // ends after two.
    Tunes() {
        addAudioClass(LEFT, test::steadySound(0.5, 0), 0.4);
        addAudioClass(RIGHT, test::steadySound(0, 0.5), 0.8);
        addAudioClass(COUNTING, test::countingSound(COUNTING_FRAMES));
        addAudioClass(SHORT_LEFT, test::steadySound(0.5, 0, 2), 0.4);
        addAudioFile(FROM_FILE, getMP3Path("both"), 0.4);
    }
};

class OneFile : public assets::AbstractAssetSource {
public:
    explicit OneFile(int& loads) : _loads(loads) {}

    sound::SoundHandle loadSound(const std::string& id) override {
        // Counts failed requests too, so the count shows each time the source is asked.
        ++_loads;
        return id == "both.mp3" ? test::steadySound(0.5, 0.5, 2) : nullptr;
    }

private:
    int& _loads;
};

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        assets::AssetManager::setAssetSource(std::make_unique<OneFile>(loads));
        Audio::music = std::make_unique<AudioTrack>(std::make_shared<Tunes>());
        Audio::sfx = std::make_unique<AudioTrack>();
        // The connection hangs on the last member, which is destroyed first, so updates stop
        // before the rest of the fixture goes.
        platform::Ticker::onFrame.add(lifetime, [] { Audio::update(TICK); });
    }

    Heard heardAfter(int ticks) {
        platform::Ticker::tick(ticks);
        return test::lastFrameOf(recorder);
    }

    static AudioTrack& music() { return *Audio::music; }

    int loads = 0;
    sound::Recorder recorder;
    Lifetime lifetime;
};

TEST_F(AudioTest, CrossFadesFromOneTuneToTheOther) {
    music().playLongAudioID(LEFT);
    EXPECT_EQ(heardAfter(1), Heard(20, 0));
    // Drops the start from silence, whose jump would spoil the step measured at the end.
    recorder.clear();
    music().playLongAudioID(RIGHT, 1, Seconds(1));
    EXPECT_EQ(heardAfter(16), Heard(15, 10));
    // Asking again for the tune that is fading in must not cut the fade short: 31 ticks in, both
    // sides stand at half.
    music().playLongAudioID(RIGHT);
    EXPECT_EQ(heardAfter(15), Heard(10, 20));
    EXPECT_EQ(heardAfter(40), Heard(0, 40));
    EXPECT_LT(test::largestStep(test::leftOf(recorder)), 0.001);
}

TEST_F(AudioTest, ResumesWhereItPausedAndLoopsOnWithoutAGap) {
    music().playLongAudioID(COUNTING, 1, {}, AudioTrack::LOOP_FOREVER, false, Milliseconds(50), Milliseconds(100));
    // From 50 ms, 27 ticks reach the end at 500 ms, 24 more make one loop from 100 ms, and 7 lead
    // to 100 + 116.7 = 216.7 ms.
    heardAfter(27 + 24 + 7);
    EXPECT_EQ(music().getLongAudioPosition(), Milliseconds(216));
    music().pauseLongAudio();
    // Playing the paused tune's ID does not wake it; only resumeLongAudio does.
    music().playLongAudioID(COUNTING);
    EXPECT_EQ(heardAfter(100), Heard(0, 0));
    EXPECT_FALSE(music().isPlayingLongAudio());

    music().resumeLongAudio();
    heardAfter(1);
    // The pause keeps whole milliseconds: 216 + 16.7 reads as 232, where an unrounded position
    // would give 233.
    EXPECT_EQ(music().getLongAudioPosition(), Milliseconds(232));
    recorder.clear();
    heardAfter(90);
    const std::vector<int> heard = test::leftOf(recorder);
    EXPECT_NEAR(heard.front(), sound::framesIn(Milliseconds(232)), 100);
    for (std::size_t at = 1; at < heard.size(); ++at) {
        const bool atEnd = heard[at - 1] == COUNTING_FRAMES;
        // Every frame holds its own number, counted from 1, so a lost or doubled frame shows at
        // once. After frame 22050 the next must be the one just past 100 ms.
        ASSERT_EQ(heard[at], 1 + (atEnd ? sound::framesIn(Milliseconds(100)) : heard[at - 1]));
    }
}

TEST_F(AudioTest, ASoundStartedWithoutAnIDIsNotResumed) {
    Audio::sfx->playLongAudioFile("both.mp3");
    Audio::sfx->pauseLongAudio();
    Audio::sfx->resumeLongAudio();
    EXPECT_EQ(heardAfter(1), Heard(0, 0));
}

TEST_F(AudioTest, AFadeDoesNotOutliveItsSound) {
    music().playLongAudioID(RIGHT);
    music().fadeLongAudio(0, Seconds(0.4));
    heardAfter(10);
    music().playLongAudioID(LEFT);
    // RIGHT's unfinished fade to 0 would have silenced LEFT long before these 60 ticks are over.
    EXPECT_EQ(heardAfter(60), Heard(20, 0));

    music().fadeLongAudio(0, Seconds(1));
    music().pauseLongAudio();
    music().resumeLongAudio();
    // A fade that survived the pause would be redirected and still be on its way; 10 at once shows
    // that none is left.
    music().setVolume(0.5);
    EXPECT_EQ(heardAfter(1), Heard(10, 0));
}

TEST_F(AudioTest, VolumesReachTheLongSoundButNotShortOnesThatPlay) {
    music().playLongAudioID(RIGHT, 0.5);
    music().playShortAudioID(LEFT);
    // Set after both sounds began: the long one falls silent, while the short one keeps the volume
    // it started with.
    Audio::setMasterVolume(0);
    EXPECT_EQ(heardAfter(1), Heard(20, 0));
    Audio::setMasterVolume(1);
    EXPECT_EQ(heardAfter(1), Heard(20, 20));
    music().setVolumeMod(0.5);
    music().setVolume(0.5);
    // The long sound takes both factors, 20 * 0.5 * 0.5 = 5.
    EXPECT_EQ(heardAfter(1), Heard(20, 5));
}

TEST_F(AudioTest, ANewVolumeRedirectsARunningFade) {
    music().playLongAudioID(RIGHT, 1, Seconds(1));
    heardAfter(30);
    music().setVolume(0.25);
    // Halfway up, at about 20, the target drops from 40 to 10. The fade keeps its end time, so a
    // quarter of a second later it stands at 15.
    EXPECT_EQ(heardAfter(16), Heard(0, 15));
    EXPECT_EQ(heardAfter(30), Heard(0, 10));
}

TEST_F(AudioTest, FadesOutAndStops) {
    music().playLongAudioID(RIGHT);
    music().fadeLongAudio(0.6);
    // The target replaces the tune's own 0.8 instead of scaling it: 0.5 * 0.6 = 30, not 24.
    EXPECT_EQ(heardAfter(1), Heard(0, 30));
    music().fadeOutAndStopLongAudio(Seconds(0.5));
    EXPECT_EQ(heardAfter(16), Heard(0, 15));
    EXPECT_TRUE(music().isPlayingLongAudio());
    heardAfter(20);
    EXPECT_FALSE(music().isPlayingLongAudio());
    EXPECT_EQ(sound::Mixer::playingCount(), 0);
    music().playLongAudioID(RIGHT);
    EXPECT_EQ(heardAfter(1), Heard(0, 40));
}

TEST_F(AudioTest, StopsAndMeasuresOnlyTheLastShortSound) {
    music().setVolume(0.5);
    music().playShortAudioID(LEFT);
    music().playShortAudioID(RIGHT);
    heardAfter(1);
    EXPECT_NEAR(music().currentShortAudioLevel(), 0.2, 0.001);
    music().stopShortAudio();
    // Only RIGHT, the later one, stops; LEFT plays on at 20 * 0.5.
    EXPECT_EQ(heardAfter(1), Heard(10, 0));
    EXPECT_EQ(music().currentShortAudioLevel(), 0);
}

TEST_F(AudioTest, LoadsAFileOnceAndNotesAMissingOne) {
    EXPECT_TRUE(Audio::sfx->playShortAudioFile("both.mp3", 0.2));
    EXPECT_TRUE(music().playShortAudioID(FROM_FILE));
    // Both come from one loaded sound: 0.5 * 0.2 plus 0.5 * 0.4 makes 30.
    EXPECT_EQ(heardAfter(1), Heard(30, 30));
    EXPECT_EQ(loads, 1);

    music().playLongAudioID(LEFT);
    music().playLongAudioFile("gone.mp3");
    music().playLongAudioID(99);
    EXPECT_FALSE(Audio::sfx->playShortAudioFile(""));
    EXPECT_FALSE(Audio::sfx->playShortAudioID(LEFT));
    // Neither the missing file nor the unknown ID stops LEFT.
    EXPECT_EQ(heardAfter(3), Heard(20, 0));
    // An empty name and unknown IDs are not noted as missing.
    EXPECT_THAT(platform::missingNames(platform::Missing::Sound), testing::ElementsAre("gone.mp3"));
}

TEST_F(AudioTest, AQueuePlaysInOrderAndCallsBackOnce) {
    int calls = 0;
    music().playShortAudioList({RIGHT}, 1, [] { ADD_FAILURE() << "a replaced queue does not call back"; });
    music().playShortAudioList({SHORT_LEFT, test::steadySound(0, 0.5, 2), "both.mp3"}, 0.5, [&calls] { ++calls; });
    EXPECT_EQ(heardAfter(2), Heard(10, 0));
    // A sound handed over directly has no list volume, so only the queue's 0.5 applies: 25.
    EXPECT_EQ(heardAfter(2), Heard(0, 25));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(heardAfter(2), Heard(25, 25));
    EXPECT_EQ(heardAfter(80), Heard(0, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(AudioTest, AQueueEndsAtAMissingItemAndItsCallbackMayStartAnother) {
    // The missing item ends the queue, so LEFT is never reached and the callback runs.
    music().playShortAudioList({SHORT_LEFT, "gone.mp3", LEFT}, 1, [] { music().playShortAudioList({RIGHT}); });
    EXPECT_EQ(heardAfter(2), Heard(20, 0));
    EXPECT_EQ(heardAfter(1), Heard(0, 40));
}

TEST_F(AudioTest, NumberedChannelsPlayAndFadeByThemselves) {
    EXPECT_EQ(music().createAudioChannel(), 2);
    EXPECT_EQ(music().createAudioChannel(), 3);
    music().playAudioChannelID(2, LEFT);
    music().playAudioChannelID(3, RIGHT);
    // RIGHT stays on channel 3, and channel 4 was never created, so neither call adds to the left
    // side.
    music().playAudioChannelID(3, FROM_FILE);
    music().playAudioChannelID(4, LEFT);
    music().setAudioChannelVolume(2, 0.5);
    music().fadeAudioChannelToVolume(3, 0.5, Seconds(1));
    music().stopLongAudio();
    // Here 0.5 does scale the tune's own volume: channel 3 goes from 40 to 20 and is at 30
    // halfway.
    EXPECT_EQ(heardAfter(31), Heard(10, 30));
    music().stopAudioChannel(2);
    EXPECT_EQ(heardAfter(40), Heard(0, 20));
    music().destroyAudioChannel(3);
    EXPECT_EQ(heardAfter(1), Heard(0, 0));
}

TEST_F(AudioTest, ATrackMayGoInTheMiddleOfAFade) {
    music().playLongAudioID(LEFT, 1, Seconds(1));
    heardAfter(30);
    Audio::music.reset();
    // The track takes its sound with it, and updates go on with no music track set.
    EXPECT_EQ(heardAfter(2), Heard(0, 0));
}

} // namespace
} // namespace com::pellbrook::audio
