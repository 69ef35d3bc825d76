/*
 * Plays mega digs by moving the pointer and watching how the game's own counts and state change.
 * Each round of `autodig` starts a dig, fills its slots and taps away the pages that follow, and
 * that order matters: only with the pages gone can the next round reach the button. A dig that
 * doesn't start, or a slot that takes no piece, ends the run with an exception.
 */
#include "tools/drive/Autodig.hpp"

#include "framework/base/GameBase.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/DinoCompleteOverlay.hpp"
#include "game/screens/menus/MegaDigScreen.hpp"
#include "tools/drive/State.hpp"

#include <ostream>

namespace drive {
namespace {

using namespace com::marrowjet::haf;

constexpr Point MEGA_DIG_BUTTON{235, 250};
constexpr Point DIG_ANYWAY_BUTTON{110, 260};
/// It also closes a museum block.
constexpr Point CONTINUE_BUTTON{0, 520};

constexpr int MOST_PIECES = 8;
constexpr int DRAG_TICKS = 3;
/// Long enough for a piece to find its way back.
constexpr int RETURN_TICKS = 15;
/// Long enough for any page, or the board, to arrive and take taps.
constexpr int PAGE_TICKS = 70;
constexpr int SCREEN_LIMIT = 600;

void startDig(Driver& driver) {
    // Noted before the tap, because a rise in this count is what shows that the tap bought a dig.
    // If it hasn't changed, the wait below is skipped.
    const int granted = GameData::megaDigsBought;
    driver.tap(MEGA_DIG_BUTTON);
    if (stateIs("overlays", "MegaDigWarningOverlay")) {
        driver.tick(PAGE_TICKS);
        driver.tap(DIG_ANYWAY_BUTTON);
    }
    if (GameData::megaDigsBought == granted ||
        !driver.tickUntil([] { return stateIs("running", "true"); }, SCREEN_LIMIT)) {
        throw std::runtime_error("no mega dig began");
    }
}

void passPages(Driver& driver, std::ostream& output) {
    const auto& screen = dynamic_cast<MegaDigScreen&>(*base::GameBase::base->screenManager()->currentScreen());
    // Ticks before each check, so that a page which follows another has time to appear before the
    // overlays are taken to be over.
    for (driver.tick(PAGE_TICKS); !stateIs("overlays", "none"); driver.tick(PAGE_TICKS)) {
        if (const auto* page = dynamic_cast<const DinoCompleteOverlay*>(screen.graphic->children().back().get())) {
            output << "celebrated " << page->code() << '\n';
        }
        driver.tap(CONTINUE_BUTTON);
    }
}

} // namespace

void fillDigSlots(Driver& driver) {
    for (const Point slot : DIG_SLOT_POINTS) {
        // A piece that fits raises this count, which ends the tries for this slot. The next slot
        // starts again from piece 0.
        const int owned = GameData::numUnlocked();
        for (int piece = 0; piece < MOST_PIECES && GameData::numUnlocked() == owned; ++piece) {
            if (!GameData::isMegaDigWaiting()) {
                return;
            }
            driver.down(loosePlace(piece));
            driver.move(slot, DRAG_TICKS);
            driver.up();
            // A refused piece must be back in its place before the next drag starts.
            driver.tick(RETURN_TICKS);
        }
    }
    if (GameData::isMegaDigWaiting()) {
        throw std::runtime_error("a slot took none of the pieces");
    }
}

void autodig(Driver& driver, int digs, std::ostream& output) {
    for (int dug = 0; dug < digs && GameData::numLeftToFind() > 0; ++dug) {
        startDig(driver);
        fillDigSlots(driver);
        passPages(driver, output);
    }
}

} // namespace drive
