#include "framework/flan/player/FlAnPlayerController.hpp"
#include "framework/texture/TextureManager.hpp"
#include "game/audio/Sfx.hpp"
#include "game/overlays/ErrorOverlay.hpp"
#include "game/overlays/GameTipOverlay.hpp"
#include "game/overlays/LoggingInOverlay.hpp"
#include "game/overlays/MegaDigWarningOverlay.hpp"
#include "game/overlays/SuggestionOverlay.hpp"
#include "game/overlays/UnusedMegaDigsOverlay.hpp"
#include "game/overlays/VellOverlay.hpp"
#include "game/transitions/BoneTransition.hpp"
#include "tests/game/overlays/OverlayFixture.hpp"

namespace test {
namespace {

using platform::Pending;
using platform::Ticker;
using texture::TextureManager;

constexpr Point ERROR_OK{0, 60};

using DialogsTest = OverlayFixture;

TEST_F(DialogsTest, EachButtonGivesItsSignalsAndFreesTheDialog) {
    using Page = SuggestionOverlay::Page;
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

TEST_F(DialogsTest, TakesNoTapDuringATransitionAndGoesWithItsScreen) {
    open<ErrorOverlay>(ErrorOverlay::ERROR_SIGN_IN, note("close"));
    manager().replaceScreen(std::make_shared<Opener>(), std::make_shared<BoneTransition>());
    while (!screen()->isRunning()) {
        tap(ERROR_OK);
    }
    EXPECT_EQ(events, "");
    EXPECT_EQ(flan::FlAnPlayerController::playerCount(), 0);
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("errorOverlay"));
}

TEST_F(DialogsTest, ADialogOpenedByAnothersCloseKeepsTheirAtlas) {
    open<ErrorOverlay>(ErrorOverlay::ERROR_SIGN_IN,
                       [this] { screen()->graphic->add<ErrorOverlay>(ErrorOverlay::ERROR_EARNED, note("second")); });
    tap(ERROR_OK);
    Ticker::tick(5);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("errorOverlay"));
    tap(ERROR_OK);
    EXPECT_EQ(events, "second;");
}

TEST_F(DialogsTest, AWaitPageClosedBeforeItHasLoadedIsSilentAndNeverShows) {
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
