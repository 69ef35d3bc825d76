/*
 * Plays a first visit to the museum from start to end: the menu button is dead, a head must be
 * placed, the help pages must be read through, and then the museum behaves as usual. Tutorial
 * state and the one dug head are set before enter(), so that the museum opens in the tutorial.
 */
#include "game/overlays/BoneInfoOverlay.hpp"
#include "game/overlays/HelpPageOverlay.hpp"
#include "tests/game/museum/MuseumFixture.hpp"

namespace test {
namespace {

using FirstVisit = InTheMuseum;

TEST_F(FirstVisit, HoldsThePlayerUntilAHeadIsPlacedAndTheTourIsOver) {
    constexpr Point HEAD{0, -150};
    constexpr Point PLATE{100, 95};
    constexpr Point MENU{120, 555};
    constexpr Point MORE{155, -175};
    constexpr Point FINAL{0, -175};
    BoneData& dug = GameData::getDino(17)->head;
    dug.isUnlocked = true;
    GameData::isInTutorial = true;
    enter();
    const auto* const museum = game.screen();

    game.tap(MENU);
    // The first 40 units down pick the head up. It is let go beside the slots, so it stays
    // unplaced at -1, and the 30 ticks bring it home for the next try.
    pull({HEAD, HEAD + Point{0, 40}, {275, 250}});
    release();
    platform::Ticker::tick(30);
    EXPECT_TRUE(museum->isRunning());
    EXPECT_EQ(GameData::getHeadLocation(dug.boneID), -1);

    pull({HEAD, HEAD + Point{0, 40}, {100, 250}});
    release();
    EXPECT_EQ(GameData::getHeadLocation(dug.boneID), 1);

    // Four pages follow one another. While one is open, a tap on the plate behind it must not open
    // the bone's page.
    for (const Point button : {MORE, MORE, MORE, FINAL}) {
        EXPECT_TRUE(game.shows<HelpPageOverlay>());
        game.tap(PLATE);
        EXPECT_FALSE(game.shows<BoneInfoOverlay>());
        game.tap(button);
    }
    EXPECT_FALSE(game.shows<HelpPageOverlay>());
    EXPECT_FALSE(GameData::isInTutorial);

    game.tap(PLATE);
    EXPECT_TRUE(game.shows<BoneInfoOverlay>());
    RunningGame::letPageSettle();
    // Once the bone's page has settled, this tap closes it, which leaves the menu button free to
    // be tapped.
    game.tap(PLATE);
    game.tap(MENU);
    RunningGame::tickUntil([&] { return game.screen() != museum; });
}

} // namespace
} // namespace test
