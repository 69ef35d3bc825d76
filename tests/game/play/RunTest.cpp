/*
 * Plays whole runs in the real game to check the course of a throw, a round and a run, together
 * with the counters, panels and savings around them. Most tests start a run, clear the field, put
 * the dinosaur in a zone with land() and then wait for a stage or measure the ticks until it
 * comes. Results are read from the static fields of GameData, which the game and the tests share,
 * so a test sets the heads or counters it needs before the step that uses them. Taps are given in
 * stage coordinates, counted from the middle of the screen.
 */
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "framework/utils/GpuUtils.hpp"
#include "game/overlays/BoneInfoOverlay.hpp"
#include "game/overlays/UnusedMegaDigsOverlay.hpp"
#include "game/screens/game/RunTotals.hpp"
#include "game/screens/menus/MegaDigScreen.hpp"
#include "game/screens/menus/MenuScreen.hpp"
#include "tests/game/play/RunFixture.hpp"

namespace test {
namespace {

using Play = RunFixture;
using platform::Pending;

constexpr Point QUIT_BUTTON{-225, -595};
constexpr Point BACK_BUTTON{-125, 265};
constexpr Point MENU_BUTTON{125, 265};
constexpr Point HEAD_ICON{115, 200};
constexpr Point PUSH_BUTTON{-88, 508};

/// A timer fires in the first tick by which it is due, so a chain of them may lose a tick or two.
testing::Matcher<long> lasts(int milliseconds) {
    // Multiplied before it is divided, so that part seconds are not lost.
    const long ticks = milliseconds * platform::TICKS_PER_SECOND / 1000;
    return testing::AllOf(testing::Ge(ticks), testing::Le(ticks + 2));
}

TEST_F(Play, ScoresThenDestroysThenMovesOnAfterAThrow) {
    startRun();
    clearField();
    layEggs(2, GOOD);
    layEggs(3, BAD);
    land(GOOD);
    EXPECT_EQ(GameData::roundScore, 0) << "points count when they land";

    // Five eggs lie on the field; the three in the bad zone are destroyed and the two in the good
    // zone stay. The score of 3 is those two eggs and the dinosaur itself.
    EXPECT_THAT(ticksUntil([this] { return level().field().eggs().size() == 2; }), lasts(1500));
    EXPECT_EQ(GameData::roundScore, 3);
    // Each measurement begins where the one before it ended, so these lines depend on their order
    // and on nothing ticking in between.
    EXPECT_THAT(ticksUntil([this] { return level().zones().good->position() != GOOD; }), lasts(1500));
    EXPECT_THAT(ticksUntil([this] { return level().gameStage() == GameStage::Build; }), lasts(1500));
    EXPECT_EQ(level().workshop().currentDinosaur()->headData.boneID, GameData::heads[1]);
    EXPECT_THAT(ticksUntil([this] { return level().isAwaitingThrow(); }), lasts(1000 - 17));
    EXPECT_EQ(level().y(), LevelCamera::BENCH_VIEW);
}

/// The pixels of the level around a point of the field.
std::vector<platform::Pixel> drawnAround(GameLevel& level, Point at) {
    // Brings the zones' drawing up to date with a change just made, without a tick in which the
    // rest of the game would move as well.
    level.zones().update();
    const std::optional<Bitmap> picture =
        utils::GpuUtils::copyAsBitmapData(&level, false, 0, true, Rect{at.x - 20, at.y - 20, 40, 40});
    const auto pixels = picture->pixels();
    // Copied out, since the bitmap ends with this function.
    return std::vector(pixels.begin(), pixels.end());
}

TEST_F(Play, LetsABandPassBeneathTheWallsOfAWideScreen) {
    startRun();
    clearField();
    // What a stage of 960 shows of the field, in its middle and beyond a wall.
    const Point field{0, 0};
    // Its square reaches from 435 to 475, just inside the 480 that half of such a stage shows.
    const Point meadow{455, 0};
    const auto fieldBefore = drawnAround(level(), field);
    const auto meadowBefore = drawnAround(level(), meadow);

    TargetArea& stream = *level().zones().good;
    stream.setIsRect(true);
    stream.setPosition({0, 0});
    // Proves that the band is drawn at all; without it, the unchanged meadow would say nothing.
    EXPECT_NE(drawnAround(level(), field), fieldBefore);
    EXPECT_EQ(drawnAround(level(), meadow), meadowBefore);
}

TEST_F(Play, LetsAZonePassBeneathTheBarrierAtTheLanesStart) {
    startRun();
    clearField();
    // The field just short of the barrier, the barrier's tape, its fence, and the line where the lane begins.
    const Point field{0, 450};
    const std::array barrier{Point{0, 513}, Point{0, 580}, Point{0, 640}};
    const auto fieldBefore = drawnAround(level(), field);
    std::vector<std::vector<platform::Pixel>> barrierBefore;
    for (const Point at : barrier) {
        barrierBefore.push_back(drawnAround(level(), at));
    }

    // As low and as large as a placement makes a zone, and then grown to reach into the lane.
    TargetArea& pit = *level().zones().bad;
    pit.setEnabled(true);
    pit.setPosition({0, 399});
    pit.setSize(300);
    // The zone must show here, or the unchanged barrier below would prove nothing.
    EXPECT_NE(drawnAround(level(), field), fieldBefore);
    for (std::size_t i = 0; i < barrier.size(); ++i) {
        EXPECT_EQ(drawnAround(level(), barrier[i]), barrierBefore[i]) << barrier[i].y;
    }
}

TEST_F(Play, PaysARoundsBonusWithItsBannerAndRestocks) {
    GameData::heads = {50, 0, 5}; // a strong and a weak "score plus", and a "score multi" too weak to pay
    startRun();
    landThree();
    EXPECT_THAT(ticksUntil([] { return GameData::round == 2; }), lasts(5000));
    // Three points for the first dinosaur, which lies in the good zone at each of three throws,
    // then 3 from the strong bonus and 1 from the weak one.
    EXPECT_EQ(GameData::gameScore, 3 + 3 + 1);
    // The bonus is already in gameScore, and -4 offsets it: 7 - 4 leaves the 3 points from before
    // the bonus until the banner has passed.
    EXPECT_EQ(GameData::bonusScore, -4) << "the counter waits for the banner";
    EXPECT_THAT(ticksUntil([this] { return level().gameStage() == GameStage::Build; }), lasts(200 + 900));
    EXPECT_EQ(GameData::bonusScore, 0);

    awaitTurn();
    // One more than the 3 that a run still has when it ends before its round does.
    EXPECT_EQ(hud().nudges(), 4);
    EXPECT_EQ(level().workshop().dinosaurs().size(), 1U);
    EXPECT_EQ(level().workshop().looseBones().size(), 4U);
    EXPECT_THAT(level().field().eggs(), testing::SizeIs(testing::AllOf(testing::Ge(1U), testing::Le(4U))));
    for (const auto& egg : level().field().eggs()) {
        EXPECT_EQ(egg->graphic->alpha(), 1);
    }
}

TEST_F(Play, SparesTheFirstRunItsFirstBadZoneItsBonusesAndItsCount) {
    GameData::heads = {50, 0, 5};
    startRun(0);
    clearField();
    land(BAD);
    clearField();
    // Moved out of the bad zone before the next throw, because the first run is spared only once.
    // From here the dinosaur scores in the good zone.
    level().workshop().dinosaurs().front()->body->setPosition(GOOD);
    land(NEITHER);
    clearField();
    land(NEITHER + Point{0, 250});
    clearField();
    // Nothing for the first throw and one point for each of the other two. These heads would have
    // added bonuses in a later run.
    EXPECT_EQ(GameData::gameScore, 2);

    // The second dinosaur in a bad zone does end the run, which still does not count as finished.
    land(BAD);
    awaitResults();
    EXPECT_EQ(GameData::gamesFinished, 0);
}

TEST_F(Play, EndsAtTheThirdThrowWithoutTheRoundsEnd) {
    GameData::heads = {50, 0, 5}; // bonuses that a finished round would pay
    startRun();
    // The first dinosaur stays in the good zone and scores at all three throws, even at the one
    // that ends the run.
    for (const Point place : {GOOD, NEITHER, BAD}) {
        clearField();
        land(place);
    }
    awaitResults();
    EXPECT_EQ(GameData::latestScore, 3) << "the unfinished round counts, without its bonuses";

    // Three seconds, in which a round's end would have had time to show itself.
    tick(3000 * platform::TICKS_PER_SECOND / 1000);
    EXPECT_EQ(GameData::round, 1);
    EXPECT_EQ(GameData::bonusScore, 0);
    EXPECT_EQ(hud().nudges(), 3);
    EXPECT_EQ(level().workshop().dinosaurs().size(), 3U) << "no pterodactyl comes for them";
}

TEST_F(Play, NudgesOnlyDuringAThrowAndOnlyWhileOneIsLeft) {
    startRun();
    Lifetime listening;
    int nudged = 0;
    hud().onNudge.add(listening, [&nudged](Nudge) { ++nudged; });
    clearField();
    tap(PUSH_BUTTON);
    EXPECT_EQ(nudged, 0) << "not before the throw";

    physics::Body& body = *level().workshop().currentDinosaur()->body;
    body.setPosition({0, 300});
    // Upwards, towards the field, so that the dinosaur is under way when the throw stage begins.
    body.setVelocity({0, -300});
    tickUntil([this] { return level().gameStage() == GameStage::Throw; });
    hud().setNudges(1);
    tap(PUSH_BUTTON);
    EXPECT_EQ(nudged, 1);
    EXPECT_EQ(hud().nudges(), 0);
    tap(PUSH_BUTTON);
    EXPECT_EQ(nudged, 1) << "none is left";

    // Gives a nudge back, so that the refusal below is due to the stage and not to an empty
    // counter.
    hud().setNudges(1);
    tickUntil([this] { return level().gameStage() == GameStage::Score; });
    tap(PUSH_BUTTON);
    EXPECT_EQ(nudged, 1) << "not once the field is at rest";
}

TEST_F(Play, ShowsRewardsOneAfterAnother) {
    startRun();
    hud().showReward(GameData::REWARD_5_EGGS_SCORED);
    hud().showReward(GameData::REWARD_10_EGGS_EATEN);
    // Both rewards are waiting, and the delay covers them together. The first pays 2 coins and the
    // second 5, which makes 7 once both have landed.
    EXPECT_EQ(hud().rewardDelay(), Milliseconds{4000});
    tick(150);
    EXPECT_EQ(GameData::roundCoins, 2);
    tick(120);
    EXPECT_EQ(GameData::roundCoins, 7);
    EXPECT_EQ(hud().rewardDelay(), Milliseconds{0});
}

TEST_F(Play, EndsWhenADinosaurIsDestroyedAndSavesEveryCoinThatIsOwed) {
    startRun();
    clearField();
    layEggs(10, GOOD);
    layEggs(5, BAD);
    land(BAD);
    EXPECT_THAT(ticksUntil([this] { return shows<LevelFinishedOverlay>(); }), lasts(3500));
    EXPECT_EQ(GameData::lostDinoLayout->head.id, GameData::heads[0]);

    // The first reward's coins have landed; the second's have only just set out.
    constexpr int BALANCE = GameData::startingCoins + 5 + 2;
    // Wiped in memory first, so that the balance checked below can come only from what was saved.
    GameData::overallCoins = 0;
    GameData::load();
    EXPECT_EQ(GameData::overallCoins, BALANCE);
    // Ten eggs in the good zone; the dinosaur in the bad zone adds nothing.
    EXPECT_EQ(GameData::bestScore, 10);
    EXPECT_EQ(GameData::gamesFinished, 4);

    tick(300);
    // Coins still in flight at the save are already part of the balance, so their landing must
    // leave this sum as it was.
    EXPECT_EQ(GameData::overallCoins + GameData::roundCoins, BALANCE) << "they are not paid again as they land";
}

TEST_F(Play, WritesNumbersWithAtLeastTwoPlacesAndAtMostFour) {
    flan::FlAnPlayer player("gameHUD/gameHUD.amf");
    const auto shown = [&player](int value) {
        GameHUD::setNum(value, "score", player);
        player.update(platform::TICK); // forgets the places that the new layout lacks
        std::string digits;
        for (const char* place : {"score.thousands", "score.hundreds", "score.tens", "score.units"}) {
            // Frame 1 shows the digit 0, so a digit is its frame less one. A place that the layout
            // lacks adds nothing to the text.
            digits += player.contains(place) ? std::to_string(player.getCurrentFrame(place) - 1) : "";
        }
        return digits;
    };
    EXPECT_EQ(shown(7), "07");
    EXPECT_EQ(shown(100), "100");
    EXPECT_EQ(shown(1024), "1024");
    EXPECT_EQ(shown(10000), "9999");
    // Comes after a number of four places, so that the two upper ones have to disappear again.
    EXPECT_EQ(shown(99), "99");
}

TEST_F(Play, CountsOnlyAHigherScoreAsANewBest) {
    for (const int score : {9, 10, 11}) {
        beginRun();
        GameData::bestScore = 10;
        GameData::gameScore = 6;
        // Splits the score between finished rounds and the current one: 11 is 6 + 5. The settled
        // score must be the sum, and 10 only equals the best, so it is no new one.
        GameData::roundScore = score - 6;
        settleRun();
        EXPECT_EQ(GameData::justSetHiscore, score == 11);
        EXPECT_EQ(GameData::bestScore, std::max(score, 10));
        EXPECT_EQ(GameData::previousBestScore, 10);
        EXPECT_EQ(GameData::latestScore, score);
    }
}

TEST_F(Play, EndsInTheMegaDigThatIsWaiting) {
    startRun();
    // Raised before the run ends, so that a dig is waiting when the results are left.
    ++GameData::megaDigsBought;
    clearField();
    land(BAD);
    awaitResults();
    letPageSettle();
    tap({0, 0});
    tickUntil([this] { return screen()->isRunning() && shows<UnusedMegaDigsOverlay>(); });
    EXPECT_NE(dynamic_cast<MegaDigScreen*>(screen()), nullptr);
}

TEST_F(Play, LeadsToAnInterstitialEveryFifthGameOnceThePlayerIsPastTheLimit) {
    const auto gamesWithOne = [] {
        std::vector<int> games;
        // Counts with the game's own field, so that each call asks about that number of finished
        // games. The field stands at 27 afterwards and starts again from 0 at the next call.
        for (GameData::gamesFinished = 0; GameData::gamesFinished <= 26; ++GameData::gamesFinished) {
            if (isInterstitialDue()) {
                games.push_back(GameData::gamesFinished);
            }
        }
        return games;
    };
    EXPECT_THAT(gamesWithOne(), testing::ElementsAre(10, 15, 20, 25));
    GameData::adsWatched = 1;
    // One watched ad moves the limit up, so the games at 10 and 15 drop out, and a single bought
    // mega dig removes the rest.
    EXPECT_THAT(gamesWithOne(), testing::ElementsAre(20, 25));
    GameData::megaDigsBought = 1;
    EXPECT_THAT(gamesWithOne(), testing::IsEmpty());
}

TEST_F(Play, BringsTheCameraToTheFieldWhenTheDinosaurOnlyCreepsOverTheLine) {
    startRun();
    clearField();
    physics::Body& body = *level().workshop().currentDinosaur()->body;
    // Sets place and speed anew at each tick, so the dinosaur advances by just half a unit at a
    // time until the stage changes.
    for (double y = 900; level().gameStage() == GameStage::Build; y -= 0.5) {
        body.setPosition({0, y});
        body.setVelocity({0, -61});
        tick(1);
    }
    EXPECT_LT(ticksUntil([this] { return level().y() == LevelCamera::FIELD_VIEW; }), 90);
}

TEST_F(Play, StandsStillAndTakesNoTouchesUnderTheQuitPanel) {
    startRun();
    awaitTurn();
    tap(QUIT_BUTTON);
    DinoPhysObj& dinosaur = *level().workshop().currentDinosaur();
    const Point place = dinosaur.body->position();
    dinosaur.body->setVelocity({0, -200});
    // The body's place is relative to the level, so the level's own position is added to hit the
    // dinosaur on the stage.
    tap(place + level().position());
    EXPECT_EQ(dinosaur.body->position(), place);
    EXPECT_EQ(dinosaur.scale(), 1);

    tap(BACK_BUTTON);
    tick(1);
    // The speed given under the panel was kept, and it moves the dinosaur upwards as soon as the
    // panel is gone.
    EXPECT_LT(dinosaur.body->position().y, place.y);
}

TEST_F(Play, TakesNoTouchesUnderABonusCardOpenedAsTheCameraComesDown) {
    startRun();
    clearField();
    land(GOOD);
    tickUntil([this] { return level().gameStage() == GameStage::Build; });
    tick(55);
    // HEAD_ICON holds for the bench view. The camera is still on its way, so the icon is off by as
    // much as the level is.
    tap(HEAD_ICON + Point{0, level().y() - LevelCamera::BENCH_VIEW});
    tick(30);
    ASSERT_TRUE(shows<BoneInfoOverlay>());
    // The camera has had its time, but the turn waits for the card; the next tap closes the card
    // and is not taken by the level.
    EXPECT_FALSE(level().isAwaitingThrow());
    tap({0, 0});
    EXPECT_TRUE(level().isAwaitingThrow());
}

TEST_F(Play, MovesItsCornerButtonsWithTheEdgeOfTheScreen) {
    startRun();
    Lifetime listening;
    bool isPaused = false;
    hud().onPause.add(listening, [&isPaused](bool paused) { isPaused = paused; });
    host.stage().resize(960, 1280);
    tick(2);
    tap(QUIT_BUTTON);
    EXPECT_FALSE(isPaused);
    // The stage is 240 wider than 720, so its left edge, and the button with it, lies 120 further
    // out.
    tap(QUIT_BUTTON - Point{120, 0});
    EXPECT_TRUE(isPaused);
}

TEST_F(Play, LeavesNothingBehindAndSettlesNothingWhenQuitDuringTheIntro) {
    const auto alive = [] {
        return std::array{flan::FlAnPlayerController::playerCount(), int(Pending::count(Pending::Kind::Timer)),
                          int(Pending::count(Pending::Kind::Tween)), int(Pending::count(Pending::Kind::Listener))};
    };
    const auto startAndQuit = [this] {
        startRun();
        hud().showReward(GameData::REWARD_2_ROUNDS);
        // A settled run would turn these points into a best score, which is checked at the end.
        GameData::roundScore = 5;
        tap(QUIT_BUTTON);
        tap(MENU_BUTTON);
        tickUntil([this] { return screen()->isRunning(); });
        tick(1);
    };
    // The first run also brings in what stays alive from then on, so its counts are the baseline
    // and not those from before it.
    startAndQuit();
    const auto afterOneRun = alive();
    startAndQuit();
    EXPECT_EQ(alive(), afterOneRun);

    manager().replaceScreen(std::make_shared<MenuScreen>());
    tickUntil([this] { return screen()->isRunning(); });
    tick(1);
    EXPECT_EQ(alive(), afterOneRun) << "a menu that follows no run keeps just as much alive";
    EXPECT_EQ(GameData::bestScore, 0);
    EXPECT_EQ(GameData::gamesFinished, 3);
}

} // namespace
} // namespace test
