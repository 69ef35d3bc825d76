#include "framework/base/GameBase.hpp"
#include "framework/screens/GpuScreen.hpp"
#include "game/game/GameLevel.hpp"
#include "game/overlays/LevelFinishedOverlay.hpp"
#include "tools/drive/Autoplay.hpp"
#include "tools/drive/State.hpp"

#include <gtest/gtest.h>

namespace drive {
namespace {

using namespace com::marrowjet::haf;

constexpr int PATIENCE = 3600;
constexpr Point PUSH_BUTTON{-88, 508};
constexpr Point ANYWHERE{0, 0};
/// Half a second, in ticks.
constexpr int SETTLING = 30;

/// A run that ends with the dinosaur in the lava, and the page that comes after it.
class ResultsPage : public testing::Test {
protected:
    void await(const std::string& key, std::string_view value) {
        ASSERT_TRUE(driver.tickUntil([&] { return stateIs(key, value); }, PATIENCE)) << stateText();
    }

    /// Throws the first dinosaur and spreads the bad zone over the whole field under it.
    void throwIntoTheLava() {
        await("running", "true");
        await("overlays", "none");
        driver.tap(ANYWHERE);
        await("ready", "true");
        autoplay(driver, 1);
        GameLevel& level = *currentLevel();
        level.zones().good->setX(3000);
        level.zones().bad->setEnabled(true);
        level.zones().bad->setPosition({0, 0});
        level.zones().bad->setSize(2000);
        ASSERT_EQ(level.gameStage(), GameStage::Throw);
    }

    /// Counts the page's closings from the moment it shows.
    void awaitThePage() {
        await("overlays", "LevelFinishedOverlay");
        const auto& screen = dynamic_cast<screens::GpuScreen&>(*base::GameBase::base->screenManager()->currentScreen());
        for (const auto& child : screen.graphic->children()) {
            if (auto* page = dynamic_cast<LevelFinishedOverlay*>(child.get())) {
                page->onClose.add(_listening, [this] { ++closings; });
            }
        }
    }

    Driver driver{{.seed = 4, .progress = "early"}};
    int closings = 0;

private:
    platform::Lifetime _listening;
};

TEST_F(ResultsPage, APressHeldFromTheRunAndAHurriedTapLeaveItOpen) {
    throwIntoTheLava();
    // The player keeps a finger on a nudge arrow as the dinosaur goes under.
    driver.tick(SETTLING);
    driver.down(PUSH_BUTTON);
    awaitThePage();
    driver.up();
    EXPECT_EQ(closings, 0) << "the press began before the page";

    driver.tap(PUSH_BUTTON);
    EXPECT_EQ(closings, 0) << "a tap as the page comes up";

    driver.tick(SETTLING);
    driver.tap(PUSH_BUTTON);
    EXPECT_EQ(closings, 1);
    await("screen", "MenuScreen");
}

TEST_F(ResultsPage, ATapOnThePageOnceItHasShownForHalfASecondClosesIt) {
    throwIntoTheLava();
    awaitThePage();
    driver.tick(SETTLING);
    driver.tap(ANYWHERE);
    EXPECT_EQ(closings, 1);
    await("screen", "MenuScreen");
}

} // namespace
} // namespace drive
