/*
 * Drives a clip-based screen through entering, running, leaving and entering again. The derived
 * screen opens up the clip and the player and counts the clicks on one area, so that the test can
 * tell when the screen reacts and what it holds on to.
 */
#include "framework/screens/FlAnScreen.hpp"

#include "game/transitions/BoneTransition.hpp"
#include "tests/support/RunningGame.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

/// Any baked clip whose root has many frames will do.
struct LeafingScreen : screens::FlAnScreen {
    LeafingScreen() : FlAnScreen("gameTipOverlay") { shouldLoad = true; }

    void enterStart(AbstractScreen* oldScreen) override {
        FlAnScreen::enterStart(oldScreen);
        // The area is centred on the origin, so tap({}) lands in it.
        _flAnClick->addArea(
            "okBtn", [this](std::string_view) { ++clicks; }, Rect::centred(100, 100));
    }

    using FlAnScreen::_flAnClip;
    using FlAnScreen::_flAnPlayer;
    int clicks = 0;
};

TEST(FlAnScreen, PlaysAndReactsOnlyWhileItRunsAndKeepsItsClip) {
    RunningGame game;
    const auto screen = std::make_shared<LeafingScreen>();
    game.manager().replaceScreen(screen, std::make_shared<BoneTransition>());
    // The player exists before the screen runs, and a tap in that gap must be ignored: the count
    // is still 1 after the second tap.
    game.tickUntil([&] { return screen->_flAnPlayer != nullptr; });
    game.tap({});
    game.tickUntil([&] { return screen->isRunning(); });
    EXPECT_EQ(screen->_flAnPlayer->getCurrentFrame(), 1);

    game.tap({});
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_GT(screen->_flAnPlayer->getCurrentFrame(), 1);

    const auto clip = screen->_flAnClip;
    game.manager().replaceScreen(std::make_shared<screens::GpuScreen>());
    game.manager().replaceScreen(screen);
    game.tickUntil([&] { return screen->isRunning(); });
    EXPECT_EQ(screen->_flAnClip, clip);
    // A single child after the second entry shows that the clip's display was not added on top of
    // the first.
    EXPECT_EQ(screen->graphic->numChildren(), 1U);
}

} // namespace
} // namespace test
