/*
 * Sets up the main menu and decides what greets the player there. Entering fills in the score,
 * balance and buttons, then either leads a new player to the first dig or shows at most one
 * reminder, and finally starts the music and an optional interstitial. The balance and the dig
 * buttons are drawn by one method, so a reward received later can refresh them together.
 */
#include "game/screens/menus/MenuScreen.hpp"

#include "framework/audio/Audio.hpp"
#include "game/Analytics.hpp"
#include "game/audio/HaFMusic.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/GameHUD.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/HelpPageOverlay.hpp"
#include "game/screens/HafLoaderClip.hpp"
#include "game/screens/earn/RewardedAdOverlay.hpp"
#include "game/screens/menus/ButtonFrames.hpp"
#include "game/screens/menus/Reminders.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr Rect FUND_DIG_AREA{-280, -430, 560, 200};
constexpr Rect MEGA_DIG_AREA{-280, -190, 560, 200};
constexpr std::array HUB_BUTTONS{
    ButtonArea{"museumBtn", {-280, 50, 560, 200}},  ButtonArea{"playBtn", {-330, 300, 140, 190}},
    ButtonArea{"shareBtn", {-150, 300, 140, 190}},  ButtonArea{"scoresBtn", {25, 300, 140, 190}},
    ButtonArea{"optionsBtn", {200, 300, 140, 190}},
};

constexpr int HUB_HELP_PAGE = 3;
constexpr int FIRST_DIG_HELP_PAGE = 6;
constexpr Seconds MUSIC_CROSS_FADE{1};

} // namespace

MenuScreen::MenuScreen(bool showInterstitial, bool useLoadGraphic)
    : AbstractMenuScreen("menuScreen"), _showInterstitial(showInterstitial) {
    helpID = HUB_HELP_PAGE;
    // The loader clip is supplied as a factory, so it is built when asked for, while its data is
    // read ahead now.
    if (useLoadGraphic) {
        loadGraphicClass = [] { return std::make_shared<HafLoaderClip>(); };
        HafLoaderClip::readAhead();
    }
}

void MenuScreen::enterStart(AbstractScreen* oldScreen) {
    AbstractMenuScreen::enterStart(oldScreen);
    GameHUD::setNum(GameData::latestScore, "score", *_flAnPlayer);
    showBalance();
    addHelp();
    addAPI();
    addEarnGameTip();
    addButtons(HUB_BUTTONS);
    addArcheologists();
    _flAnPlayer->render();

    if (GameData::isFirstRun()) {
        introduceFirstDig();
    } else {
        // The save comes after the reminder, which may clear the record for a new best score.
        remind();
        GameData::save();
    }

    audio::Audio::music->playLongAudioID(HaFMusic::MENU_LOOP, 1, MUSIC_CROSS_FADE);
    trackScreen("MenuScreen");
    if (_showInterstitial) {
        RewardedAdOverlay::showInterstitial();
    }
}

void MenuScreen::onReward() {
    // The base class shows the message first; the coins and dig buttons are then redrawn, as the
    // reward can arrive while this menu is on show.
    AbstractMenuScreen::onReward();
    showBalance();
}

void MenuScreen::showBalance() {
    GameHUD::setNum(GameData::overallCoins, "coins", *_flAnPlayer);
    offerDigs(*_flAnPlayer, *_flAnClick, FUND_DIG_AREA, MEGA_DIG_AREA);
    // Relies on offerDigs() having just set the button's frame. The number of missing coins serves
    // as the frame number: at a price of 100, a balance of 70 shows frame 30.
    if (_flAnPlayer->getCurrentFrame("fundDigBtn") == BUTTON_GREYED) {
        _flAnPlayer->gotoAndStop(GameData::fundADigCost - GameData::overallCoins, "fundDigBtn.toGo");
    }
}

void MenuScreen::introduceFirstDig() {
    openOverlay(std::make_shared<HelpPageOverlay>(FIRST_DIG_HELP_PAGE), ModalOverlays::Kind::Card, [this] {
        // The dig starts from the closing page and not from a click, so the pressed button is set
        // and rendered by hand before the screen changes.
        _flAnPlayer->gotoAndStop(BUTTON_DOWN, "fundDigBtn");
        _flAnPlayer->render();
        gotoFundDig();
    });
}

void MenuScreen::remind() {
    using Page = SuggestionOverlay::Page;
    switch (chooseReminder({.gamesStarted = GameData::gamesStarted,
                            .hasHadMegaDig = GameData::megaDigsBought != 0,
                            .anyLeftToFind = GameData::numLeftToFind() > 0,
                            .justSetHiscore = GameData::justSetHiscore,
                            .isVideoOnOffer = shouldShowEarn})) {
    case Reminder::MegaDig:
        // A new best score stays flagged when this reminder wins, so it can still be announced on
        // a later visit.
        showSuggestion(Page::MegaDig, [this] { gotoMegaDig(); });
        break;
    case Reminder::NewBest:
        // Cleared before the check below, so the flag is used up even when nothing is shown. With
        // one finished game the menu stays silent; from the second on, it suggests sharing.
        GameData::justSetHiscore = false;
        // Beating the tutorial's score is nothing to boast of.
        if (GameData::gamesFinished > 1) {
            playSfx("scorepoint1");
            showSuggestion(Page::Share, [this] { gotoShare(); });
        }
        break;
    case Reminder::Earn:
        showSuggestion(Page::Earn, [this] { showEarn(); });
        break;
    case Reminder::None:
        break;
    }
}

} // namespace com::marrowjet::haf
