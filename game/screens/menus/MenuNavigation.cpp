// The part of AbstractMenuScreen that knows where the buttons lead.

#include "framework/apis/API.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/screens/ScreenManager.hpp"
#include "game/HaFConfig.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/MegaDigWarningOverlay.hpp"
#include "game/screens/game/GameScreen.hpp"
#include "game/screens/menus/AbstractMenuScreen.hpp"
#include "game/screens/menus/FundDigScreen.hpp"
#include "game/screens/menus/MegaDigRules.hpp"
#include "game/screens/menus/MegaDigScreen.hpp"
#include "game/screens/menus/MenuScreen.hpp"
#include "game/screens/menus/MuseumScreen.hpp"
#include "game/screens/menus/OptionsScreen.hpp"
#include "game/screens/menus/ScoresScreen.hpp"
#include "game/screens/menus/ShareScreen.hpp"
#include "game/transitions/BoneTransition.hpp"

namespace com::marrowjet::haf {
namespace {

using apis::API;

constexpr Seconds MUSIC_FADE{0.4};

// Without a login the button does nothing beyond its click sound.
void showService() {
    if (API::isLoggedIn()) {
        API::api->showAPI();
    }
}

} // namespace

void AbstractMenuScreen::onClickBtn(std::string_view path) {
    playMenuClick();
    navigate(path);
}

// Looks the button up in a table and follows its route. A name without a route is ignored, which
// lets a screen handle buttons of its own, as MegaDigScreen does with "collectedBone1".
void AbstractMenuScreen::navigate(std::string_view path) {
    using Menu = AbstractMenuScreen&;
    struct Route {
        std::string_view button;
        // A plain function pointer, so the lambdas must not capture anything; the menu is handed
        // in instead. That is what allows the table to be a compile-time constant shared by all
        // menus.
        void (*follow)(Menu);
    };
    static constexpr std::array ROUTES{
        Route{"museumBtn", [](Menu menu) { menu.gotoMuseum(); }},
        Route{"fundDigBtn", [](Menu menu) { menu.gotoFundDig(); }},
        Route{"megaDigBtn", [](Menu menu) { menu.gotoMegaDig(); }},
        Route{"playBtn", [](Menu menu) { menu.gotoGame(); }},
        Route{"shareBtn", [](Menu menu) { menu.gotoShare(); }},
        Route{"optionsBtn", [](Menu menu) { menu.goTo(std::make_shared<OptionsScreen>()); }},
        Route{"scoresBtn", [](Menu menu) { menu.showScores(); }},
        Route{"menuBtn", [](Menu menu) { menu.goTo(std::make_shared<MenuScreen>()); }},
        Route{"earnBtn", [](Menu menu) { menu.showEarn(); }},
        Route{"gameTipBtn", [](Menu menu) { menu.showGameTip(); }},
        Route{"helpBtn", [](Menu menu) { menu.showHelp(); }},
        Route{"apiBtn", [](Menu) { showService(); }},
        Route{"dodo", [](Menu menu) { menu.showIDCard(true); }},
        Route{"pickaxe", [](Menu menu) { menu.showIDCard(false); }},
        Route{"boneInfo1", [](Menu menu) { menu.showBoneInfo(); }},
        Route{"boneInfo2", [](Menu menu) { menu.showBoneInfo(); }},
        Route{"boneInfo3", [](Menu menu) { menu.showBoneInfo(); }},
    };
    if (const auto* const route = std::ranges::find(ROUTES, path, &Route::button); route != ROUTES.end()) {
        route->follow(*this);
    }
}

void AbstractMenuScreen::goTo(const std::shared_ptr<AbstractScreen>& next, bool showIn) {
    // Delayed callbacks and closing pages also lead here, possibly when the screen is no longer
    // running. Their request is then dropped along with the new screen.
    if (isRunning()) {
        screenManager()->replaceScreen(next, std::make_shared<BoneTransition>(true, showIn));
    }
}

void AbstractMenuScreen::gotoGame() {
    _unloadMenu = true;
    // Fades the menu music to silence; MenuScreen starts its loop again on entry.
    audio::Audio::music->fadeLongAudio(0, MUSIC_FADE);
    goTo(std::make_shared<GameScreen>(), false);
}

void AbstractMenuScreen::gotoShare() {
    goTo(std::make_shared<ShareScreen>(), false);
}

void AbstractMenuScreen::gotoMuseum() {
    goTo(std::make_shared<MuseumScreen>());
}

// No coins are taken here. FundDigScreen pays as it is entered, so a refused goTo() costs nothing.
void AbstractMenuScreen::gotoFundDig() {
    playSfx("spendcoinbutton");
    goTo(std::make_shared<FundDigScreen>());
}

// With three or more pieces left the dig is granted at once. With one or two it could not fill its
// slots, so the player is asked first, and with none nothing happens.
void AbstractMenuScreen::gotoMegaDig() {
    const int numLeft = GameData::numLeftToFind();
    if (numLeft >= NUM_DIG_SLOTS) {
        grantMegaDig();
    } else if (numLeft > 0) {
        const auto warning = std::make_shared<MegaDigWarningOverlay>();
        // The overlay is captured by reference, because a shared pointer stored in its own signal
        // would keep it alive. It is closed before the dig is granted.
        warning->onDig.addOnce(_lifetime, [this, &page = *warning] {
            closeOverlay(page);
            grantMegaDig();
        });
        openOverlay(warning, ModalOverlays::Kind::Dialog);
    }
}

void AbstractMenuScreen::grantMegaDig() {
    // A record with more digs used than granted must not swallow this one.
    GameData::megaDigsUsed = std::min(GameData::megaDigsUsed.value(), GameData::megaDigsBought.value());
    ++GameData::megaDigsBought;
    // Saved before the screen changes, so the grant is already on record if the game is closed
    // during the transition.
    GameData::save();
    goTo(std::make_shared<MegaDigScreen>());
}

// Tries the game's own score screen, then the service's display, then a login, and reports an
// error if none of them is available.
void AbstractMenuScreen::showScores() {
    if (API::highscores && HaFConfig::USE_HISCORE_SCREEN) {
        goTo(std::make_shared<ScoresScreen>());
    } else if (API::highscores) {
        API::highscores->showHighscores(HaFConfig::HISCORE_BOARD);
    } else if (HaFConfig::ALLOW_LATER_LOGIN) {
        signIn();
    } else {
        showError(ErrorOverlay::ERROR_SIGN_IN);
    }
}

void AbstractMenuScreen::signIn() {
    if (API::loginMethod) {
        showLoggingIn(LoggingInOverlay::MESSAGE_LOGGING_IN);
        // The answer may come after this screen has gone, so the callback is bound to its
        // lifetime.
        API::loginMethod(_lifetime.guard([this](bool success) { onLogin(success); }));
    }
}

// Success just takes the waiting page away; the scores do not open by themselves, so the player
// has to press the button again.
void AbstractMenuScreen::onLogin(bool success) {
    hideLoggingIn();
    if (!success) {
        showError(ErrorOverlay::ERROR_SIGN_IN);
    }
}

} // namespace com::marrowjet::haf
