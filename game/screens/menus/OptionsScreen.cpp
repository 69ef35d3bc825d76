/*
 * Turns clicks on the settings into changes of game data, volume or login, or into an opened link.
 * Tables hold the name, the area and the effect of the buttons; enterStart() registers them
 * through addOption(), and onClickOption() searches the same tables by the clicked path. No
 * setting is stored here: what a switch shows is read back from GameData or Audio, and the sign-in
 * button follows API.
 */
#include "game/screens/menus/OptionsScreen.hpp"

#include "framework/apis/API.hpp"
#include "framework/audio/Audio.hpp"
#include "game/Analytics.hpp"
#include "game/HaFConfig.hpp"
#include "game/Links.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/data/GameData.hpp"

namespace com::marrowjet::haf {
namespace {

using apis::API;
using audio::Audio;

constexpr int FRAME_ON = 1;
constexpr int FRAME_OFF = 2;
constexpr int FRAME_SIGN_IN = 1;
constexpr int FRAME_SIGN_OUT = 2;

// One switch. The lambdas in the table capture nothing, so plain function pointers can hold them
// and the table can be constexpr.
struct Toggle {
    const char* name;
    Rect area;
    bool (*isOn)();
    void (*set)(bool on);

    // The clip called `name` shows on or off, while the clickable part is the button inside it:
    // "sfxBtn" is clicked as "sfxBtn.inner".
    [[nodiscard]] std::string button() const { return std::string(name) + ".inner"; }
    void show(flan::FlAnPlayer& player) const { player.gotoAndStop(isOn() ? FRAME_ON : FRAME_OFF, name); }
};

// The two sound switches treat a volume other than 0 as on, and switching on sets full volume. A
// volume of 0.4 therefore shows as on, and is 1 after being switched off and on again.
constexpr std::array TOGGLES{
    Toggle{"showScoreBtn",
           {-310, -580, 200, 260},
           [] { return GameData::showScoreBar; },
           [](bool on) { GameData::showScoreBar = on; }},
    Toggle{"showBonusBtn",
           {-100, -580, 200, 260},
           [] { return GameData::showBonuses; },
           [](bool on) { GameData::showBonuses = on; }},
    Toggle{"sfxBtn",
           {115, -620, 205, 145},
           [] { return Audio::sfx->volume() != 0; },
           [](bool on) { Audio::sfx->setVolume(on ? 1 : 0); }},
    Toggle{"musicBtn",
           {115, -465, 205, 145},
           [] { return Audio::music->volume() != 0; },
           [](bool on) { Audio::music->setVolume(on ? 1 : 0); }},
};

struct LinkButton {
    std::string_view name;
    Rect area;
    Link link;
};

constexpr std::array LINKS{
    LinkButton{"mrjBtn", {-110, -185, 420, 105}, Link::Maker},
    LinkButton{"mrjjoryBtn", {-325, 80, 325, 105}, Link::Credits},
    LinkButton{"mrjfenBtn", {10, 80, 325, 105}, Link::Licences},
};

/// One for each games service; the configuration names the one in use.
constexpr std::array SIGN_IN_BUTTONS{"googlePlayBtn", "appleGameCenterBtn"};
constexpr Rect SIGN_IN_AREA{-310, -305, 620, 105};

void flip(const Toggle& toggle, flan::FlAnPlayer& player) {
    toggle.set(!toggle.isOn());
    GameData::save();

    // On and off each have a button of their own, and the one that appears would play through its looks.
    const int look = player.getCurrentFrame(toggle.button());
    toggle.show(player);
    player.gotoAndStop(look, toggle.button(), true);
}

} // namespace

OptionsScreen::OptionsScreen() : AbstractMenuScreen("optionsScreen") {}

void OptionsScreen::enterStart(AbstractScreen* oldScreen) {
    AbstractMenuScreen::enterStart(oldScreen);

    for (const char* name : SIGN_IN_BUTTONS) {
        // With no button configured the comparison is false for both names, so both are hidden,
        // and no click area is added below either.
        _flAnPlayer->setVisibleByID(HaFConfig::LOGIN_OUT_BTN == name, _flAnPlayer->findPathID(name));
    }
    if (HaFConfig::LOGIN_OUT_BTN) {
        addOption(*HaFConfig::LOGIN_OUT_BTN, SIGN_IN_AREA);
    }
    showSignInState();

    for (const Toggle& toggle : TOGGLES) {
        toggle.show(*_flAnPlayer);
        addOption(toggle.button(), toggle.area);
    }
    for (const LinkButton& link : LINKS) {
        addOption(link.name, link.area);
    }
    addFooter("scoresBtn");

    _flAnPlayer->render();
    trackScreen("OptionsScreen");
}

void OptionsScreen::update() {
    AbstractMenuScreen::update();
    if (isRunning()) {
        // Read anew each frame, so that a login or logout which completes outside a click still
        // reaches the button.
        showSignInState();
    }
}

void OptionsScreen::addOption(std::string_view path, const Rect& area) {
    _flAnClick->addArea(
        path, [this](std::string_view clicked) { onClickOption(clicked); }, area);
}

void OptionsScreen::onClickOption(std::string_view path) {
    // The projection builds the full button path of each toggle, so "musicBtn.inner" finds the
    // toggle "musicBtn".
    if (const auto* const toggle = std::ranges::find(TOGGLES, path, &Toggle::button); toggle != TOGGLES.end()) {
        flip(*toggle, *_flAnPlayer);
    } else if (const auto* const link = std::ranges::find(LINKS, path, &LinkButton::name); link != LINKS.end()) {
        openLink(link->link);
    } else {
        // addOption() registers toggles, links and the sign-in button only, so a path found in
        // neither table is the sign-in button.
        signInOrOut();
    }
    // Last, so that switching the effects off is silent and switching them on is heard.
    playMenuClick();
}

void OptionsScreen::signInOrOut() {
    if (!API::isLoggedIn()) {
        signIn();
    } else if (API::logoutMethod) {
        API::logoutMethod();
    }
    showSignInState();
}

void OptionsScreen::showSignInState() {
    if (const auto& button = HaFConfig::LOGIN_OUT_BTN) {
        _flAnPlayer->gotoAndStop(API::isLoggedIn() ? FRAME_SIGN_OUT : FRAME_SIGN_IN, *button + ".loginOut");
    }
}

} // namespace com::marrowjet::haf
