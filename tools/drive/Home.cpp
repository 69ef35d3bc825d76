/*
 * Works its way back to the menu one obstacle at a time. Each round lets the game settle, finds
 * what lies on top, and does what that place needs: a run is resumed and played, a waiting dig is
 * filled, and anything else gets one tap. Places are told apart by class name as `screenName` and
 * `overlayNames` give it, so the strings here must match the classes.
 */
#include "tools/drive/Home.hpp"

#include "framework/base/GameBase.hpp"
#include "game/game/data/GameData.hpp"
#include "game/screens/menus/MuseumScreen.hpp"
#include "game/screens/menus/museum/MuseumBand.hpp"
#include "tools/drive/Autodig.hpp"
#include "tools/drive/Autoplay.hpp"
#include "tools/drive/State.hpp"

#include <map>

namespace drive {
namespace {

using namespace com::marrowjet::haf;

constexpr int MOST_STEPS = 100;
/// Long enough for a page to load and take taps.
constexpr int STEP_TICKS = 30;
constexpr int SCREEN_LIMIT = 600;
constexpr int LONGEST_RUN = 1000;

/// What to tap on a screen or an overlay. Those not listed close at any tap.
const std::map<std::string, Point> EXITS{
    {"FundDigScreen", {270, 520}},
    {"MegaDigScreen", {270, 520}},
    {"MuseumScreen", {120, 555}},
    {"OptionsScreen", {265, 390}},
    {"ScoresScreen", {265, 390}},
    {"ShareScreen", {0, 480}},
    {"AdvertView", {290, -540}},
    {"DinoCompleteOverlay", {0, 520}},
    {"ErrorOverlay", {0, 60}},
    {"GameTipOverlay", {0, 320}},
    {"HelpPageOverlay", {-75, -175}},
    {"SuggestionOverlay", {0, 330}},
    {"MegaDigWarningOverlay", {-130, 260}},
    {"UnusedMegaDigsOverlay", {0, 60}},
};
constexpr Point ANYWHERE{0, -100};
constexpr Point RESUME_BUTTON{-125, 265};

constexpr Point FIRST_SKULL_SLOT{-94, 255};
constexpr int DRAG_TICKS = 20;

/// The topmost overlay that stands in the player's way, or else the screen.
std::string obstacle() {
    // Overlays come in the order of the display tree, so the last one is on top. The two names
    // erased here never count as obstacles, even when they are the only ones open.
    std::vector<std::string> overlays = overlayNames();
    std::erase(overlays, "NoticeView");
    std::erase(overlays, "TutorialOverlay");
    return overlays.empty() ? screenName() : overlays.back();
}

/// As the hand of the museum's tutorial shows it.
void equipNewSkull(Driver& driver) {
    // The cast throws on any other screen, so the caller must have checked that the museum is
    // current.
    const auto& museum = dynamic_cast<MuseumScreen&>(*base::GameBase::base->screenManager()->currentScreen());
    driver.down({0, museum.band()->lastHeadPoint().y});
    driver.move(FIRST_SKULL_SLOT, DRAG_TICKS);
    driver.up();
}

void leave(Driver& driver, const std::string& place) {
    if (place == "GameScreen") {
        driver.tap(RESUME_BUTTON);
        // The count is only an upper bound, as `autoplay` returns by itself at the results page.
        autoplay(driver, LONGEST_RUN);
    } else if (place == "MegaDigScreen" && GameData::isMegaDigWaiting()) {
        fillDigSlots(driver);
    } else {
        const auto exit = EXITS.find(place);
        driver.tap(exit != EXITS.end() ? exit->second : ANYWHERE);
    }
    // Still seeing the same help page after the tap means that the tap did not close it. Over the
    // museum, the skull is then dragged into its slot instead.
    if (place == "HelpPageOverlay" && obstacle() == place && screenName() == "MuseumScreen") {
        equipNewSkull(driver);
    }
}

} // namespace

void goHome(Driver& driver) {
    // Each round takes at least 30 ticks and then waits up to 600 more for the screen to run. The
    // cap on rounds turns a place that never yields into an error instead of an endless loop.
    for (int step = 0; step < MOST_STEPS; ++step) {
        driver.tick(STEP_TICKS);
        if (!driver.tickUntil([] { return stateIs("running", "true"); }, SCREEN_LIMIT)) {
            throw std::runtime_error("the next screen did not come");
        }
        const std::string place = obstacle();
        if (place == "MenuScreen") {
            return;
        }
        leave(driver, place);
    }
    throw std::runtime_error("there is no way out of " + obstacle());
}

} // namespace drive
