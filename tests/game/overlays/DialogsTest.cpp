/*
 * Opens the game's small dialogs over a screen and checks their signals, the page they show and
 * that they give back what they hold. The fixture's note() makes callbacks that write to events,
 * and the tests compare that log as text, so the order of the signals counts as well. open() waits
 * until a dialog has loaded, while adding one straight to the screen's graphic does not; the tests
 * of loading and of nested dialogs depend on that difference.
 */
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "framework/flan/player/FlAnPlayerState.hpp"
#include "framework/texture/TextureManager.hpp"
#include "game/audio/Sfx.hpp"
#include "game/overlays/AtlasLease.hpp"
#include "game/overlays/ErrorOverlay.hpp"
#include "game/overlays/GameTipOverlay.hpp"
#include "game/overlays/LoggingInOverlay.hpp"
#include "game/overlays/MegaDigWarningOverlay.hpp"
#include "game/overlays/SuggestionOverlay.hpp"
#include "game/overlays/UnusedMegaDigsOverlay.hpp"
#include "game/overlays/VellOverlay.hpp"
#include "game/transitions/BoneTransition.hpp"
#include "tests/game/overlays/OverlayFixture.hpp"

#include <cmath>
#include <map>

namespace test {
namespace {

using platform::Pending;
using platform::Ticker;
using texture::TextureManager;

constexpr Point ERROR_OK{0, 60};

using DialogsTest = OverlayFixture;

// Makes the player of a dialog readable to a test, with the dialog's own constructors kept.
template <typename Dialog>
struct Inspected : Dialog {
    using Dialog::Dialog;
    using Dialog::player;
};

TEST_F(DialogsTest, EachButtonGivesItsSignalsAndFreesTheDialog) {
    using Page = SuggestionOverlay::Page;
    // Wrapped in functions so that a dialog is opened only when its case is played, after the log
    // has been cleared.
    const auto warning = [this] { open<MegaDigWarningOverlay>(note("close"), note("dig")); };
    const auto suggestion = [this](Page page) {
        return [this, page] { open<SuggestionOverlay>(page, note("close")).onAgree.addOnce(lifetime, note("agree")); };
    };
    const auto portal = [this] { open<VellOverlay>(note("close"), note("signIn"), note("register")); };
    struct Case {
        Callback open;
        Point button;
        std::string events;
    };
    // The log fixes the order: a suggestion closes before it agrees. The portal's two choices
    // report themselves without a close.
    const std::vector<Case> cases{
        {warning, {-130, 260}, "close;"},
        {warning, {110, 260}, "dig;"},
        {[this] { open<UnusedMegaDigsOverlay>(note("close")); }, {0, 60}, "close;"},
        {[this] { open<GameTipOverlay>(note("close")); }, {0, 320}, "close;"},
        {[this] { open<ErrorOverlay>(ErrorOverlay::ERROR_AD_FAILED, note("close")); }, ERROR_OK, "close;"},
        {suggestion(Page::Earn), {0, 180}, "close;agree;"},
        {suggestion(Page::Share), {0, 180}, "close;agree;"},
        {suggestion(Page::MegaDig), {0, 70}, "close;agree;"},
        {suggestion(Page::MegaDig), {0, 330}, "close;"},
        {portal, {-150, 100}, "signIn;"},
        {portal, {160, 100}, "register;"},
        {portal, {0, 330}, "close;"},
    };
    playMenuClick(); // the mixer starts listening to the clock with its first sound
    // Measured while no dialog is open. Every case must come back to these counts, so a dialog
    // that leaves a listener or a texture behind is caught at once.
    const int listeners = Pending::count(Pending::Kind::Listener);
    const std::size_t textureBytes = gpu::Texture::totalBytes();
    for (const Case& each : cases) {
        events.clear();
        each.open();
        tap(each.button);
        EXPECT_EQ(events, each.events);
        EXPECT_FALSE(shows<AbstractOverlay>());
        EXPECT_EQ(flan::FlAnPlayerController::playerCount(), 0);
        EXPECT_EQ(Pending::count(Pending::Kind::Listener), listeners);
        EXPECT_EQ(gpu::Texture::totalBytes(), textureBytes);
    }
    EXPECT_TRUE(missingNames(platform::Missing::Path).empty());
}

TEST_F(DialogsTest, ShowThePageTheyWereOpenedFor) {
    const auto& error = open<Inspected<ErrorOverlay>>(ErrorOverlay::ERROR_AD_FAILED);
    EXPECT_EQ(error.player().getCurrentFrame("error"), 4);
    tap(ERROR_OK);

    using Page = SuggestionOverlay::Page;
    for (const auto& [page, agree] : {std::pair{Page::Earn, Point{0, 180}}, {Page::MegaDig, Point{0, 70}}}) {
        const auto& suggestion = open<Inspected<SuggestionOverlay>>(page);
        // The values of Page are the frames of the clip.
        EXPECT_EQ(suggestion.player().getCurrentFrame(), static_cast<int>(page));
        if (page == Page::Earn) {
            EXPECT_EQ(suggestion.player().getCurrentFrame("earnBtn.info"), 2);
        }
        tap(agree);
    }

    constexpr int OPENINGS = 700;
    // Holding the atlas here saves loading and freeing it again for each of the 700 openings.
    const AtlasLease keepsTheTipsLoaded("gameTipOverlay");
    std::map<int, int> tips;
    int pages = 0;
    for (int opening = 0; opening < OPENINGS; ++opening) {
        const auto& tip = open<Inspected<GameTipOverlay>>();
        // The number of tips is read from the clip, so tips can be added without a change here.
        pages = tip.player().getTimelineState()->totalFrames;
        ++tips[tip.player().getCurrentFrame()];
        tap({0, 320});
    }
    ASSERT_GE(pages, 10);
    // The map is sorted by frame, so these two show that the first and the last tip can both come
    // up.
    EXPECT_EQ(tips.begin()->first, 1);
    EXPECT_EQ(tips.rbegin()->first, pages);
    // An even choice gives each tip about the same count, with a spread near its square root. For
    // 10 tips that is 70, and four times the spread allows about 33 either way.
    const double expected = static_cast<double>(OPENINGS) / pages;
    for (const auto& [page, count] : tips) {
        EXPECT_NEAR(count, expected, 4 * std::sqrt(expected)) << page;
    }
    // A tip that never came up has no entry in the map, and the loop above would not notice it.
    EXPECT_EQ(std::ssize(tips), pages);
}

TEST_F(DialogsTest, TakesNoTapDuringATransitionAndGoesWithItsScreen) {
    open<ErrorOverlay>(ErrorOverlay::ERROR_SIGN_IN, note("close"));
    manager().replaceScreen(std::make_shared<Opener>(), std::make_shared<BoneTransition>());
    // Nothing else moves the clock in this loop, so the taps also carry the transition forward.
    // None of them may reach the dialog.
    while (!screen()->isRunning()) {
        tap(ERROR_OK);
    }
    EXPECT_EQ(events, "");
    EXPECT_EQ(flan::FlAnPlayerController::playerCount(), 0);
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("errorOverlay"));
}

TEST_F(DialogsTest, ADialogOpenedByAnothersCloseKeepsTheirAtlas) {
    // The second dialog is added from within the first one's close, so it needs the atlas at the
    // moment the first lets go of it. The ticks after the tap would show an atlas freed too early.
    open<ErrorOverlay>(ErrorOverlay::ERROR_SIGN_IN,
                       [this] { screen()->graphic->add<ErrorOverlay>(ErrorOverlay::ERROR_EARNED, note("second")); });
    tap(ERROR_OK);
    Ticker::tick(5);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("errorOverlay"));
    tap(ERROR_OK);
    EXPECT_EQ(events, "second;");
}

TEST_F(DialogsTest, ADialogWhoseAtlasIsThereStillWaitsForItsClipToBeUnpackedOnAWorker) {
    open<ErrorOverlay>(ErrorOverlay::ERROR_SIGN_IN, note("first"));
    ASSERT_TRUE(TextureManager::hasLoadedAtlas("errorOverlay"));
    // Added directly, because open() would already have waited for the clip.
    const auto second = screen()->graphic->add<ErrorOverlay>(ErrorOverlay::ERROR_EARNED, note("second"));
    EXPECT_FALSE(second->hasLoaded()) << "a large clip takes longer than a tick to unpack";
    Ticker::tick();
    EXPECT_TRUE(second->hasLoaded());
}

TEST_F(DialogsTest, AWaitPageClosedBeforeItHasLoadedIsSilentAndNeverShows) {
    // Closed before it has loaded, the page must neither call back nor load its atlas later. The
    // same close on a loaded page does call back, so the log ends with that one entry.
    const auto early = screen()->graphic->add<LoggingInOverlay>(LoggingInOverlay::MESSAGE_LOGGING_IN, note("early"));
    ASSERT_FALSE(early->hasLoaded());
    early->close();
    Ticker::tick(10);
    EXPECT_FALSE(shows<LoggingInOverlay>() || TextureManager::hasLoadedAtlas("loggingInOverlay"));

    open<LoggingInOverlay>(LoggingInOverlay::MESSAGE_LOGGING_IN, note("loaded")).close();
    EXPECT_EQ(events, "loaded;");
}

} // namespace
} // namespace test
