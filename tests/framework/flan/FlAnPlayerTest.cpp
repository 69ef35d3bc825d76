/*
 * Tests playback without drawing: when timelines advance, what gotos and listeners do, and how
 * long instances keep their state. Tests that are about frames call update on the player with a
 * step of their own, while those about time tick the clock and let FlAnPlayerController pass the
 * elapsed time to its players. The fixture stops the root, so it stays on its first frame while
 * "wheel" and "door.bell" play on by themselves. Clock and controller are shared by all tests, so
 * a test that switches the controller off must switch it on again.
 */
#include "framework/flan/player/FlAnPlayer.hpp"

#include "framework/flan/player/FlAnPlayerController.hpp"
#include "tests/framework/flan/TestClips.hpp"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;

/// A root of two frames: "door" and "door.bell" are on the first only, "wheel" on both.
std::shared_ptr<FlAnClip> houseClip() {
    ClipBuilder clip;
    const FlAnLayer door = clip.timeline("door", {{clip.flipbook("door.bell", 4), clip.flipbook("door.instance1", 2)}});
    const FlAnLayer wheel = clip.flipbook("wheel", 3);
    return clip.root({{door, wheel}, {wheel}});
}

// One tick is a sixtieth of a second, so two ticks equal one frame at thirty frames a second. The
// tick comes first, since timeStep passes on the time that has gone by since the step before.
void tickClock(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
        platform::Ticker::tick();
        FlAnPlayerController::timeStep();
    }
}

class FlAnPlayerTest : public testing::Test {
protected:
    FlAnPlayerTest() { player.stop(); }

    void playFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // 34 ms is just over the 33.3 ms of a frame, so each call advances a playing timeline
            // by one frame.
            player.update(Milliseconds{34});
        }
    }

    FlAnPlayer player{houseClip()};
};

TEST_F(FlAnPlayerTest, AdvancesOnceTheFrameTimeIsExceededAndNeverSkips) {
    // Exactly one frame time is not enough, as it has to be exceeded. The 100 ms that follow would
    // cover several frames, yet one update moves one frame.
    player.update(Milliseconds{1000.0 / 30});
    EXPECT_EQ(player.getCurrentFrame("wheel"), 1);
    player.update(Milliseconds{100});
    EXPECT_EQ(player.getCurrentFrame("wheel"), 2);

    player.setFramerate(0, "wheel");
    playFrames(4);
    EXPECT_EQ(player.getCurrentFrame("wheel"), 2);
    // A timeline with a single frame does not count as playing.
    EXPECT_FALSE(player.isPlaying("door"));
}

TEST_F(FlAnPlayerTest, HoldsEveryFrameForExactlyTwoTicks) {
    tickClock(4);
    // Two ticks add up to exactly the limit that has to be exceeded, so rounding errors in the
    // summed time could make a frame last one tick or three. The long run gives such a drift time
    // to show.
    for (int frame = 0; frame < 5000; ++frame) {
        const int before = player.getCurrentFrame("wheel");
        tickClock();
        ASSERT_EQ(player.getCurrentFrame("wheel"), before) << frame;
        tickClock();
        ASSERT_EQ(player.getCurrentFrame("wheel"), before % 3 + 1) << frame;
    }
}

TEST_F(FlAnPlayerTest, TheClockCapsAStepAndLosesTheTimeItWasOff) {
    const auto timeOfNextStep = [this] {
        player.play("wheel");
        // At one frame a second no frame is used up, so the accumulator shows the whole step. The
        // expected values rely on it starting from zero each time.
        player.setFramerate(1, "wheel");
        FlAnPlayerController::timeStep();
        return player.getTimelineState("wheel")->accumulator.count();
    };
    tickClock();
    platform::Ticker::tick(60);
    // 60 ticks are 1000 ms, cut to the cap of 100.
    EXPECT_DOUBLE_EQ(timeOfNextStep(), 100);

    FlAnPlayerController::enabled = false;
    tickClock(60);
    FlAnPlayerController::enabled = true;
    platform::Ticker::tick(3);
    // Only the 3 ticks after switching on count, 3 × 16.7 = 50 ms; the second that passed before
    // is lost.
    EXPECT_NEAR(timeOfNextStep(), 50, 1e-6);

    platform::Ticker::tick(3);
    FlAnPlayerController::resetTime();
    EXPECT_EQ(timeOfNextStep(), 0);
}

TEST_F(FlAnPlayerTest, LoopsResetsOrHoldsAtTheEnd) {
    struct Case {
        Looping looping;
        int frame;
        int completions;
    };
    // Seven steps over three frames: looping goes 2, 3, 1, 2, 3, 1, 2 and passes the end twice;
    // reset goes 2, 3, 1 and stops there; none stays on 3.
    for (const Case& expected : {Case{FlAnPlayer::LOOPING_LOOP, 2, 2}, Case{FlAnPlayer::LOOPING_RESET, 1, 1},
                                 Case{FlAnPlayer::LOOPING_NONE, 3, 1}}) {
        int completions = 0;
        player.gotoAndPlay(1, "wheel", true);
        player.setLooping(expected.looping, "wheel");
        player.setCompleteListener([&] { ++completions; }, "wheel");
        playFrames(7);
        EXPECT_EQ(player.getCurrentFrame("wheel"), expected.frame);
        EXPECT_EQ(completions, expected.completions);
    }
}

TEST_F(FlAnPlayerTest, FrameListenersComeOnceFromPlaybackNewestInstanceFirst) {
    std::vector<std::string> calls;
    const auto record = [&](std::string_view path) { calls.emplace_back(path); };
    player.addFrameListener(record, 2, "door.bell");
    player.addFrameListener(record, 2, "wheel");
    player.addFrameListener(record, 3, "wheel");
    // An empty callback takes away the listener set for the same frame and path.
    player.addFrameListener(Callback{}, 3, "wheel");

    player.gotoAndPlay(2, "wheel");
    player.gotoAndPlay(1, "wheel");
    EXPECT_TRUE(calls.empty());
    playFrames(12);
    // Both reach frame 2 in the first update. In twelve updates they come past it again, but each
    // listener is used up by its first call.
    EXPECT_THAT(calls, ElementsAre("wheel", "door.bell"));
}

TEST_F(FlAnPlayerTest, GotosActOnlyOnAChange) {
    EXPECT_TRUE(player.gotoAndStop(5, "wheel"));
    EXPECT_TRUE(player.gotoAndStop(5, "wheel"));
    // Frame 5 was cut to the last frame, 3, so this goto finds itself there already: it returns
    // false but still starts playback. Asking for 5 again returned true, because the number asked
    // for is compared with the frame shown.
    EXPECT_FALSE(player.gotoAndPlay(3, "wheel"));
    EXPECT_TRUE(player.isPlaying("wheel"));

    EXPECT_EQ(player.getCurrentFrameLabel("wheel"), std::nullopt);
    EXPECT_TRUE(player.gotoAndStopLabel("label2", "wheel"));
    EXPECT_EQ(player.getCurrentFrame("wheel"), 2);
    player.gotoAndStop(1, "wheel");
    // The label reached last is remembered across a goto by number, so asking for it again is no
    // change.
    EXPECT_FALSE(player.gotoAndStopLabel("label2", "wheel"));
    EXPECT_TRUE(player.gotoAndStopLabel("unknown", "wheel"));
    // An unknown label leads to frame 0, which lies before the first frame.
    EXPECT_EQ(player.getCurrentFrame("wheel"), 0);

    EXPECT_FALSE(player.gotoAndPlayRandom("wheel"));
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) {
        player.gotoAndStopRandom("wheel", true);
        drawn.insert(player.getCurrentFrame("wheel"));
    }
    // With three equally likely frames, the chance that 50 draws miss one of them is about 5 in a
    // thousand million.
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}

TEST_F(FlAnPlayerTest, AnInstanceKeepsItsSettingsUnlessItMissesAWholeStep) {
    player.gotoAndStop(3, "door.bell");
    playFrames(1);
    // The door leaves and returns with no update between, so its states survive. Below, an update
    // falls in the gap and they are dropped.
    player.gotoAndStop(2);
    player.gotoAndStop(1);
    playFrames(1);
    EXPECT_EQ(player.getCurrentFrame("door.bell"), 3);

    player.setVisible(false, "door.bell");
    player.gotoAndStop(2);
    playFrames(1);
    EXPECT_FALSE(player.contains("door.bell"));
    player.gotoAndStop(1);
    EXPECT_EQ(player.getCurrentFrame("door.bell"), 1);
    EXPECT_TRUE(player.isPlaying("door.bell") && player.getVisible("door.bell"));
}

TEST_F(FlAnPlayerTest, OnlyPathsThatTheClipLacksAreReportedMissing) {
    EXPECT_THAT(*player.getChildrenNames("door"), ElementsAre(".bell"));
    player.gotoAndStop(2);
    playFrames(2);

    EXPECT_FALSE(player.gotoAndStop(2, "door.bell"));
    EXPECT_FALSE(player.contains("asked"));
    EXPECT_EQ(player.getCurrentFrame("door.instance1"), -1);
    EXPECT_FALSE(player.gotoAndStopByID(1, 99));
    // "door.bell" is absent now but known to the clip, and contains merely asks, so neither is
    // listed. An automatic name such as instance1 counts as one the clip lacks.
    EXPECT_THAT(platform::missingNames(platform::Missing::Path), ElementsAre("door.instance1"));
}

TEST(FlAnPlayer, APathMayShowAnotherTimelineOrAnImage) {
    ClipBuilder clip;
    FlAnPlayer player(clip.root({{clip.flipbook("a", 5)}, {clip.flipbook("a", 3)}, {clip.image(0, "a")}}));
    // Without the reset, frame 5 is carried into a timeline of three frames and wraps to 5 - 3 =
    // 2.
    for (const auto& [reset, frame] : {std::pair{true, 1}, {false, 2}}) {
        player.resetTimelineOnSwitch = reset;
        player.gotoAndStop(1);
        player.gotoAndStop(5, "a");
        player.gotoAndStop(2);
        EXPECT_EQ(player.getCurrentFrame("a"), frame);
        EXPECT_FALSE(player.isPlaying("a"));
    }

    player.gotoAndPlay(3, "a");
    // The listener turns "a" into an image in the middle of the update of its own timeline, whose
    // state must not be used after that.
    player.setCompleteListener([&] { player.gotoAndStop(3); }, "a");
    player.update(Milliseconds{34});
    EXPECT_TRUE(player.getImageState("a"));
    EXPECT_FALSE(player.getTimelineState("a"));
}

TEST(FlAnPlayer, AListenerMayDeleteItsOwnPlayerAndTheNext) {
    auto first = std::make_unique<FlAnPlayer>(houseClip());
    auto second = std::make_unique<FlAnPlayer>(houseClip());
    const FlAnPlayer third(houseClip());
    first->addFrameListener(
        [&] {
            first.reset();
            second.reset();
        },
        2, "wheel");

    tickClock(4);
    // The controller is in the middle of its pass when two players vanish, and it must still reach
    // the third.
    EXPECT_EQ(FlAnPlayerController::playerCount(), 1);
    EXPECT_EQ(third.getCurrentFrame("wheel"), 2);
}

} // namespace
} // namespace test
