/*
 * Registers the shared atlases, then signs the player in and waits for a tap. `enterFinish()` puts
 * up the wait page and starts the login, `onLogin()` records the answer, and `update()` takes the
 * page down. `onTap()` leaves for the next screen only when neither overlay is up. The key and tap
 * listeners share `_input`, which ends as the screen starts to leave.
 */
#include "game/screens/TitleScreenFlAn.hpp"

#include "framework/apis/API.hpp"
#include "framework/control/KeyboardControlManager.hpp"
#include "framework/screens/ScreenManager.hpp"
#include "game/Analytics.hpp"
#include "game/HaFConfig.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/ErrorOverlay.hpp"
#include "game/overlays/LoggingInOverlay.hpp"
#include "game/screens/HafLoaderClip.hpp"
#include "game/screens/game/GameScreen.hpp"
#include "game/screens/menus/MegaDigScreen.hpp"
#include "platform/classic/TextField.hpp"
#include "platform/gpu/TextField.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/Stage.hpp"
#include "platform/storage/LocalStore.hpp"

namespace com::marrowjet::haf {
namespace {

struct SharedAtlas {
    std::string name;
    // What an entry gets when it names no prefixes of its own, as "menuScreen" does.
    texture::Prefixes prefixes{"i"};
};

/// They stay registered for the whole run; the screens and overlays load them as they need them.
std::vector<SharedAtlas> sharedAtlases() {
    return {
        {"background", {"bg", "con"}},
        {"objects", {"cn", "eb", "bd", "mag", "scr", "pte"}},
        {"goodBadSpot", {"gbs"}},
        {"gameHUD", {"hud"}},
        {"levelFinishedScreen"},
        {"tutorialOverlay"},
        {"errorOverlay"},
        {"loggingInOverlay"},
        {"boneInfo"},
        {"bone", {"bone", "glow"}},
        {"helpScreen", {"hlp"}},
        {"museum", {"mus"}},
        {"menuScreen"},
        {"fundDigScreen"},
        {"megaDigScreen"},
        {"museumScreen", {"i", "trg"}},
        {"digButtons"},
        {"setComplete"},
        {"megaDigWarning"},
        {"vellOverlay"},
        {"gameTipOverlay"},
        {"unusedMegaDigsOverlay"},
        {"suggestionOverlay"},
        {"menuBGScroll"},
    };
}

// Requested for loading here as well, whereas the others are only registered. Each name must also
// be in `sharedAtlases()`.
constexpr std::array KEPT_ATLASES{"boneInfo", "bone", "helpScreen"};

constexpr std::string_view TAP_PROMPT = "tapToPlay";
constexpr Rect VERSION_AREA{-355, 585, 150, 50};

} // namespace

TitleScreenFlAn::TitleScreenFlAn() : FlAnScreen("titleScreen") {
    shouldLoad = true;
    HafLoaderClip::readAhead();           // the game that it starts shows one at once
    classic::TextField::readFontsAhead(); // for the version
}

void TitleScreenFlAn::load() {
    for (const auto& [name, prefixes] : sharedAtlases()) {
        // The path repeats the name: "bone" becomes "bone/bone".
        addAtlasToAdd(name, name + "/" + name, prefixes, 1, false);
    }
    for (const char* name : KEPT_ATLASES) {
        addAtlasToLoad(name, false);
    }
    FlAnScreen::load();
}

void TitleScreenFlAn::enterStart(AbstractScreen* oldScreen) {
    FlAnScreen::enterStart(oldScreen);
    // Hidden until `onLogin()`, because taps do nothing before then.
    _flAnPlayer->setVisible(false, TAP_PROMPT);
    addVersionText();
    control::KeyboardControlManager::registerKeyPress(_input, "F6", onPressF6);
    trackScreen("TitleScreen");
}

void TitleScreenFlAn::addVersionText() {
    const std::string version = std::string(host::Application::version()) + HaFConfig::API_TYPE_CHAR;
    const gpu::TextFormat format{.size = 28, .colour = 0x594F00, .bold = true, .vertical = gpu::Align::Start};
    const auto text = graphic->add<gpu::TextField>(VERSION_AREA.width, VERSION_AREA.height, version, format);
    text->setPosition(VERSION_AREA.topLeft());
}

void TitleScreenFlAn::enterFinish(AbstractScreen* oldScreen) {
    FlAnScreen::enterFinish(oldScreen);
    trace("[TitleScreenFlAn.enterFinish] Running");
    _loggingInOverlay = graphic->add<LoggingInOverlay>(LoggingInOverlay::MESSAGE_LOGGING_IN, Callback{});
    // Cleared before the login starts, since the answer may come within the call itself, as it
    // does below when there is no login method. Clearing it afterwards would lose that answer, and
    // the wait page would stay up.
    _loginFinished = false;
    if (apis::API::loginMethod) {
        // The answer may come much later, so the callback, which uses `this`, is tied to the
        // screen's lifetime.
        apis::API::loginMethod(_lifetime.guard([this](bool succeeded) { onLogin(succeeded); }));
    } else {
        onLogin(true);
    }
    stage().onClick.add(_input, [this](host::PointerEvent&) { onTap(); });
}

void TitleScreenFlAn::exitStart(AbstractScreen* newScreen) {
    FlAnScreen::exitStart(newScreen);
    // Drops the key and the tap together, so a second tap during the exit cannot replace the
    // screen again.
    _input.end();
}

void TitleScreenFlAn::update() {
    FlAnScreen::update();
    if (!isRunning()) {
        return;
    }
    if (_errorOverlay) {
        _errorOverlay->update();
    }
    if (_loggingInOverlay) {
        _loggingInOverlay->update();
        // Needs both conditions, in whichever order they come true. A login that is answered at
        // once still leaves the page up until its clip has loaded, and a slow one holds it until
        // the answer.
        if (_loginFinished && _loggingInOverlay->hasLoaded()) {
            _loggingInOverlay->close();
            _loggingInOverlay.reset();
        }
    }
}

void TitleScreenFlAn::onLogin(bool succeeded) {
    _loginFinished = true;
    // Shown after a failed login too: the player can go on once the error page is closed.
    _flAnPlayer->setVisible(true, TAP_PROMPT);
    if (!succeeded) {
        // The close callback empties the pointer, which is what lets `onTap()` through again.
        _errorOverlay = graphic->add<ErrorOverlay>(ErrorOverlay::ERROR_SIGN_IN, [this] { _errorOverlay.reset(); });
    }
}

void TitleScreenFlAn::onTap() {
    // The login can be finished while the wait page is still loading, so the flag alone is not
    // enough.
    if (_errorOverlay || _loggingInOverlay || !_loginFinished) {
        return;
    }
    if (GameData::isMegaDigWaiting()) {
        screenManager()->replaceScreen(std::make_shared<MegaDigScreen>(/*unused=*/true));
    } else {
        screenManager()->replaceScreen(std::make_shared<GameScreen>());
    }
}

void TitleScreenFlAn::onPressF6() {
    trace("[TitleScreenFlAn.onPressF6] WIPING SAVE");
    // A key pressed by mistake costs no progress that cannot be brought back, nor does pressing it twice.
    platform::storage::LocalStore::keepWipedCopies(GameData::isMoreProgress);
    // Comes after the copies are kept, because it replaces the progress they are made from.
    GameData::freshStart();
    host::Application::exit();
}

} // namespace com::marrowjet::haf
