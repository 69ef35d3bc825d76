/*
 * Plays the menu, dig and earn screens in a running game with simulated taps, drags and clock
 * ticks, and then reads the results from GameData and from the overlays on show. Taps go to fixed
 * points on the stage, so a test has to wait until a page has arrived before it taps there. The
 * helpers handle that waiting, prepare a nearly full museum and close the celebration pages.
 * GameData, the API hooks and the services are static, so a test sets what it needs before it
 * enters a screen. The second fixture adds scripted adverts to the first.
 */
#include "game/game/data/GameData.hpp"
#include "game/overlays/DinoCompleteOverlay.hpp"
#include "game/overlays/HelpPageOverlay.hpp"
#include "game/overlays/IDCardOverlay.hpp"
#include "game/overlays/MegaDigWarningOverlay.hpp"
#include "game/overlays/MuseumBlockOverlay.hpp"
#include "game/overlays/UnusedMegaDigsOverlay.hpp"
#include "game/screens/earn/RewardedAdOverlay.hpp"
#include "game/screens/menus/FundDigScreen.hpp"
#include "game/screens/menus/MegaDigScreen.hpp"
#include "game/screens/menus/MenuScreen.hpp"
#include "tests/support/RunningGame.hpp"
#include "tests/support/ScriptedServices.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

using platform::Ticker;
using services::AdvertEvent;
using services::Services;

constexpr Point HUB_FUND_DIG{0, -330};
constexpr Point HUB_SCORES{95, 395};
// On a stage 720 wide the left edge is at -360, so the button sits 45 inside it.
constexpr Point HUB_HELP{-315, -595};
constexpr Point HUB_EARN{0, 565};
constexpr Point BOARD_FUND_DIG{0, 250};
constexpr Point BOARD_MEGA_DIG{235, 250};
constexpr Point BOARD_SCORES{90, 520};
constexpr Point BOARD_MENU{270, 520};
constexpr Point BADGER{220, -20};
constexpr Point ERROR_OK{0, 60};
/// The warning's "no" lies over the board's fund dig.
constexpr Point WARNING_NO{-60, 250};
constexpr Point CONTINUE{0, 520};

/// Any page has arrived and takes taps by then.
constexpr int PAGE_TICKS = 70;
// Long enough for the dig scene to finish, after which the board answers and pages can appear.
constexpr int FUND_DIG_TICKS = 210;

// Starts with coins for ten digs, so that a test about something else does not run out.
class MenuScreensTest : public testing::Test, protected RunningGame {
protected:
    MenuScreensTest() {
        GameData::gamesFinished = 3;
        GameData::gamesStarted = 1;
        GameData::overallCoins = 100;
    }

    /// Leaves the last bones of the catalogue to be found.
    static void ownAllBut(int count) {
        for (BoneData* part : GameData::getPartList()) {
            // The number left is counted again for each part, so unlocking stops as soon as it
            // falls to the wanted count. Parts that are already owned stay owned.
            part->isUnlocked = part->isUnlocked || GameData::numLeftToFind() > count;
        }
    }

    template <typename Screen, typename... Arguments>
    void enter(Arguments... arguments) {
        manager().replaceScreen(std::make_shared<Screen>(arguments...));
        // Taps during the change of screen would be lost, so this returns once the new screen
        // runs.
        tickUntil([this] { return screen()->isRunning(); });
    }

    /// Once any change of screen has ended.
    template <typename Screen>
    bool isOn() {
        // A tap that leads elsewhere only starts the change. Looking at once could still find the
        // old screen.
        tickUntil([this] { return screen()->isRunning(); });
        return dynamic_cast<Screen*>(screen()) != nullptr;
    }

    void tapAndWait(Point at) {
        tap(at);
        Ticker::tick(PAGE_TICKS);
    }

    /// Tells the codes that were celebrated.
    std::vector<int> passPages() {
        std::vector<int> codes;
        // Closes one page per round until no overlay is left, so an overlay that does not close at
        // this point would keep the loop going.
        for (Ticker::tick(PAGE_TICKS); shows<AbstractOverlay>(); tapAndWait(CONTINUE)) {
            // The newest page is the last child of the screen's graphic. Pages of other kinds are
            // closed too but add no code.
            if (const auto* page = dynamic_cast<DinoCompleteOverlay*>(screen()->graphic->children().back().get())) {
                codes.push_back(page->code());
            }
        }
        return codes;
    }

    /// Stops at the end of the scene, before any page is closed.
    void fundDigUntilNew() {
        // A draw may give a part that is already owned, so the screen is entered again until the
        // count rises. The draw is made on entry, before its scene has played. Coins are refilled
        // each time, which leaves exactly 90 after the dig that succeeds.
        for (const int owned = GameData::numUnlocked(); GameData::numUnlocked() == owned;) {
            GameData::overallCoins = 100;
            enter<FundDigScreen>();
        }
        Ticker::tick(FUND_DIG_TICKS);
    }

    /// The board of a finished dig, with two pieces left.
    void reachBoardWithTwoLeft() {
        // Three are left at first, and the dig finds one of them.
        ownAllBut(3);
        fundDigUntilNew();
        passPages();
    }

    static bool isHiddenSetSaved() {
        // Locks the set in memory first, so that only the save can bring it back.
        GameData::getDino(20)->setUnlocked(0);
        GameData::load();
        return GameData::getDino(20)->allUnlocked();
    }
};

TEST_F(MenuScreensTest, ADigCostsTenCoinsUntilTheMuseumIsFull) {
    // Pays for one dig and leaves 9, one coin short of a second.
    GameData::overallCoins = 19;
    enter<MenuScreen>();
    tap(HUB_FUND_DIG);
    ASSERT_TRUE(isOn<FundDigScreen>());
    EXPECT_EQ(GameData::overallCoins, 9);

    tap(BOARD_MENU);
    EXPECT_TRUE(screen()->isRunning()) << "the board answered before the dig was over";
    Ticker::tick(FUND_DIG_TICKS);
    passPages();
    tap(BOARD_FUND_DIG);
    EXPECT_TRUE(screen()->isRunning()) << "a dig was sold for 9 coins";

    // With nothing left to find a dig still plays, but it costs nothing and brings no page.
    ownAllBut(0);
    enter<MenuScreen>();
    tap(HUB_FUND_DIG);
    ASSERT_TRUE(isOn<FundDigScreen>());
    Ticker::tick(FUND_DIG_TICKS);
    EXPECT_EQ(GameData::overallCoins, 9);
    EXPECT_FALSE(shows<AbstractOverlay>());
}

TEST_F(MenuScreensTest, TheBoardIsOffUnderADialog) {
    reachBoardWithTwoLeft();
    tapAndWait(BOARD_MEGA_DIG);
    ASSERT_TRUE(shows<MegaDigWarningOverlay>());
    tapAndWait(WARNING_NO);

    EXPECT_FALSE(shows<MegaDigWarningOverlay>());
    // The dig that led here left 90. A tap that went through the warning to the fund dig below
    // would have made it 80.
    EXPECT_EQ(GameData::overallCoins, 90);
    EXPECT_EQ(GameData::megaDigsBought, 0);
}

TEST_F(MenuScreensTest, ButtonsReturnWhenTheLastOfTwoOverlaysCloses) {
    reachBoardWithTwoLeft();
    tapAndWait(BADGER);
    // The mega dig button still answers while the card is open, which is how two overlays come to
    // overlap.
    tap(BOARD_MEGA_DIG);
    ASSERT_TRUE(shows<IDCardOverlay>() && shows<MegaDigWarningOverlay>());

    Ticker::tick(PAGE_TICKS);
    // The warning is still open, so this tap must not bring up a card.
    tapAndWait(BADGER);
    EXPECT_FALSE(shows<IDCardOverlay>()) << "the scene answered under the warning";
    tapAndWait(WARNING_NO);
    tap(BADGER);
    EXPECT_TRUE(shows<IDCardOverlay>());
}

TEST_F(MenuScreensTest, TheWaitPageHoldsTheBoardUntilTheSignInAnswers) {
    reachBoardWithTwoLeft();
    apis::API::LoginCallback answer;
    apis::API::highscores = nullptr;
    // Keeps the callback instead of calling it, so the sign-in stays open until the test answers.
    // With no highscores service present, the scores button has to sign in first.
    apis::API::loginMethod = [&answer](apis::API::LoginCallback callback) { answer = std::move(callback); };
    tapAndWait(BOARD_SCORES);
    // Aimed at the menu button under the wait page, where it must do nothing.
    tap(BOARD_MENU);
    ASSERT_TRUE(screen()->isRunning() && shows<LoggingInOverlay>());

    answer(false);
    Ticker::tick(PAGE_TICKS);
    ASSERT_TRUE(shows<ErrorOverlay>() && !shows<LoggingInOverlay>());
    tap(ERROR_OK);
    // No wait is needed after closing the error: the board has to be live at once.
    tap(BOARD_MENU);
    EXPECT_TRUE(isOn<MenuScreen>());
}

TEST_F(MenuScreensTest, ASignInThatAnswersAtOnceLeavesTheButtonsLive) {
    enter<MenuScreen>();
    apis::API::highscores = nullptr;
    // Answers inside the login call itself, before that call returns. The buttons must not be left
    // off by a wait that is already over.
    apis::API::loginMethod = [](const apis::API::LoginCallback& answer) { answer(true); };
    tapAndWait(HUB_SCORES);
    EXPECT_FALSE(shows<AbstractOverlay>());
    tap(HUB_HELP);
    EXPECT_TRUE(shows<HelpPageOverlay>());
}

TEST_F(MenuScreensTest, TheHelpButtonFollowsTheLeftEdgeAsTheWindowChanges) {
    enter<MenuScreen>();
    // The left edge moves from -360 to -480, so the button has to move 120 to the left.
    host.stage().resize(960, 1280);
    Ticker::tick(2);
    tap(HUB_HELP);
    EXPECT_FALSE(shows<HelpPageOverlay>()) << "the button stayed where the edge was";
    tapAndWait(HUB_HELP - Point{120, 0});
    ASSERT_TRUE(shows<HelpPageOverlay>());
    tapAndWait({0, 0});

    // Narrowing again brings the button back to its first place.
    host.stage().resize(720, 1280);
    Ticker::tick(2);
    tap(HUB_HELP);
    EXPECT_TRUE(shows<HelpPageOverlay>()) << "the button was left beyond the edge";
}

TEST_F(MenuScreensTest, TheLastFundDigSavesTheHiddenSetAndEndsMegaDigs) {
    ownAllBut(1);
    fundDigUntilNew();
    ASSERT_TRUE(shows<MuseumBlockOverlay>());
    // The page about the full museum adds no code. After it come set 19 with its last part, then
    // the two codes for a complete collection.
    EXPECT_EQ(passPages(), (std::vector{19, 101, 102}));
    tapAndWait(BOARD_MEGA_DIG);
    EXPECT_FALSE(shows<AbstractOverlay>());
    EXPECT_EQ(GameData::megaDigsBought, 0);
    EXPECT_TRUE(isHiddenSetSaved());
}

TEST_F(MenuScreensTest, EveryThirdNewPieceAsksForARating) {
    struct Prompt : services::RatePrompt {
        void create(const std::string& /*storeId*/, const Texts& /*texts*/) override {}
        // Created and not yet rated, so that neither answer holds back a prompt.
        [[nodiscard]] bool isCreated() const override { return true; }
        [[nodiscard]] bool hasRatedThisVersion() const override { return false; }
        void show(const Texts& /*texts*/) override { ++shown; }
        int shown = 0;
    };
    const auto& prompt = install<Prompt>(Services::ratePrompt);
    // The second new piece brings the first prompt and the fifth brings the next, three pieces
    // apart.
    for (const auto& [games, shown] : {std::pair{2, 0}, {3, 1}, {3, 1}, {3, 1}, {3, 2}}) {
        GameData::gamesFinished = games;
        fundDigUntilNew();
        passPages();
        EXPECT_EQ(prompt.shown, shown);
    }
}

TEST_F(MenuScreensTest, AMegaDigKeepsOnlyWhatIsPlacedAndGrantedDigsFollowOneAnother) {
    ownAllBut(4); // four bones of one set
    GameData::megaDigsBought = 2;
    enter<MegaDigScreen>(true);
    Ticker::tick(PAGE_TICKS);
    // The notice about waiting digs is still open, so the piece must stay where it is.
    drag(loosePlace(0), DIG_SLOT_POINTS[0]);
    EXPECT_EQ(GameData::numUnlocked(), 96) << "a piece was taken from under the notice";
    tapAndWait({0, 60});

    drag(loosePlace(0), DIG_SLOT_POINTS[0]);
    // Slot 0 is taken by now, and the next drag ends out of reach of any slot. Neither keeps a
    // piece, so the count stays at 97.
    drag(loosePlace(1), DIG_SLOT_POINTS[0]);
    drag(loosePlace(1), {300, -300});
    EXPECT_EQ(GameData::numUnlocked(), 97);
    drag(loosePlace(1), DIG_SLOT_POINTS[1]);
    drag(loosePlace(2), DIG_SLOT_POINTS[2]);
    // All three slots are full, so the fourth piece is lost with this dig and is still to be
    // found.
    drag(loosePlace(3), DIG_SLOT_POINTS[2]);
    EXPECT_EQ(GameData::numUnlocked(), 99);

    // At 99 of 100 no milestone falls due, and closing nothing leads straight into the second
    // granted dig.
    EXPECT_EQ(passPages(), std::vector<int>{});
    ASSERT_TRUE(isOn<MegaDigScreen>());
    EXPECT_FALSE(shows<UnusedMegaDigsOverlay>());
    // One piece is left, so a single slot is enough to end this dig and complete the museum.
    drag(loosePlace(0), DIG_SLOT_POINTS[0]);
    EXPECT_EQ(GameData::megaDigsUsed, 2);
    EXPECT_TRUE(isHiddenSetSaved()) << "before any celebration";
}

TEST_F(MenuScreensTest, TheHelpOfAFreshMegaDigAnswersWhileThePiecesArePicked) {
    ownAllBut(4);
    GameData::megaDigsBought = 1;
    // Entered without the flag, so no notice about waiting digs has to be closed first.
    enter<MegaDigScreen>();
    Ticker::tick(PAGE_TICKS);
    tapAndWait(HUB_HELP);
    ASSERT_TRUE(shows<HelpPageOverlay>()) << "the help button did nothing";
    // The help has to stop the drag without ending the dig, which goes on from the same pieces
    // below.
    drag(loosePlace(0), DIG_SLOT_POINTS[0]);
    EXPECT_EQ(GameData::numUnlocked(), 96) << "a piece was taken from under the help";

    tapAndWait({0, 0});
    ASSERT_FALSE(shows<HelpPageOverlay>());
    drag(loosePlace(0), DIG_SLOT_POINTS[0]);
    EXPECT_EQ(GameData::numUnlocked(), 97) << "picking did not go on after the help";
    tapAndWait(BOARD_MEGA_DIG);
    EXPECT_FALSE(shows<AbstractOverlay>()) << "the dig buttons answered before the dig was over";
}

TEST_F(MenuScreensTest, WaitingDigsWithNothingToDrawCountAsUsed) {
    ownAllBut(0);
    GameData::megaDigsBought = 2;
    enter<MegaDigScreen>(true);
    Ticker::tick(PAGE_TICKS);
    tap(BOARD_MEGA_DIG);
    // Reads the counters back from the save, which shows that the waiting digs were written off
    // there and not just in memory. The tap before it must not have bought another.
    GameData::load();
    EXPECT_EQ(GameData::megaDigsBought, 2);
    EXPECT_EQ(GameData::megaDigsUsed, 2);
    tap(BOARD_MENU);
    EXPECT_TRUE(isOn<MenuScreen>());
}

TEST_F(MenuScreensTest, MoreDigsUsedThanGrantedNeitherLoopsNorSwallowsAGrant) {
    ownAllBut(3);
    GameData::megaDigsBought = 1;
    // More used than bought, a state in which a plain difference would be negative.
    GameData::megaDigsUsed = 5;
    enter<MenuScreen>();
    tap({0, -90});
    ASSERT_TRUE(isOn<MegaDigScreen>());
    // The dig just bought has to count as waiting in spite of the surplus.
    EXPECT_TRUE(GameData::isMegaDigWaiting());

    for (int slot = 0; slot < NUM_DIG_SLOTS; ++slot) {
        drag(loosePlace(slot), DIG_SLOT_POINTS[slot]);
    }
    EXPECT_EQ(passPages(), (std::vector{19, 101, 102}));
    // Once this dig is finished, the board has to let go instead of starting another.
    tap(BOARD_MENU);
    EXPECT_TRUE(isOn<MenuScreen>());
}

class EarnTest : public MenuScreensTest {
protected:
    EarnTest() {
        GameData::overallCoins = 3;
        RewardedAdOverlay::init("key");
        // Set before the hub is entered, so that the earn button is there from the start.
        AbstractMenuScreen::shouldShowEarn = true;
        enter<MenuScreen>();
    }

    void send(AdvertEvent event, std::string_view message = "") {
        // Plays the part of the advert service; the wait lets a page that the event opens arrive.
        adverts.onEvent.dispatch(event, message);
        Ticker::tick(PAGE_TICKS);
    }

    // Members are set up before the constructor's body, so the overlay and the hub already find
    // the scripted service.
    ScriptedAdverts& adverts = install<ScriptedAdverts>(Services::adverts);
};

// Three coins are too few for a dig and the reward of ten makes 13. The hub has to take that into
// account without being entered again.
TEST_F(EarnTest, TheRewardPutsADigWithinReachAtOnce) {
    send(AdvertEvent::VideoAvailability, "true");
    tap(HUB_EARN);
    send(AdvertEvent::VideoRewarded);
    send(AdvertEvent::VideoClosed);
    ASSERT_TRUE(shows<ErrorOverlay>());
    tap(ERROR_OK);
    tap(HUB_FUND_DIG);
    EXPECT_TRUE(isOn<FundDigScreen>());
}

TEST_F(EarnTest, WithoutAVideoTheButtonSaysSoOnceAndGoes) {
    tapAndWait(HUB_EARN);
    ASSERT_TRUE(shows<ErrorOverlay>());
    tap(ERROR_OK);
    // The second tap lands where the button was, and finding no message shows that it is gone.
    tapAndWait(HUB_EARN);
    EXPECT_FALSE(shows<ErrorOverlay>());
}

TEST_F(EarnTest, ARewardThatComesAfterTheScreenHasGoneIsStillPaid) {
    send(AdvertEvent::VideoAvailability, "true");
    tap(HUB_EARN);
    // Replaces the hub while the video is open, so the screen that asked for it no longer exists
    // when the reward comes.
    enter<MenuScreen>();
    send(AdvertEvent::VideoRewarded);
    // The ten coins are added to the three, but no message may appear on a screen that did not ask
    // for the video.
    EXPECT_EQ(GameData::overallCoins, 13);
    EXPECT_FALSE(shows<ErrorOverlay>());
}

} // namespace
} // namespace test
