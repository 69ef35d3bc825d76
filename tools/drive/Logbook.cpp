/*
 * Finds events by comparing two snapshots of the game, taken after successive ticks. A sight
 * counts only on the tick it appears, so a screen that stays for 500 ticks counts once, and
 * whatever was there when the logbook was built does not count.
 */
#include "tools/drive/Logbook.hpp"

#include "game/game/GameLevel.hpp"
#include "game/game/data/GameData.hpp"
#include "tools/drive/Autoplay.hpp"
#include "tools/drive/State.hpp"

#include <ostream>

namespace drive {

using namespace com::marrowjet::haf;

Logbook::Logbook(Driver& driver) {
    driver.onAfterTick.add(_lifetime, [this] { afterTick(); });
}

void Logbook::note(const std::string& event, int times) {
    // Drops in a number are ignored. Bones going from 2 to 3 add one, and the fall from 3 to 0
    // after a throw takes nothing away.
    if (times > 0) {
        _counts[event] += times;
    }
}

void Logbook::print(std::ostream& output) const {
    for (const auto& [event, count] : _counts) {
        output << "seen " << event << ' ' << count << '\n';
    }
    output.flush();
}

Logbook::Snapshot Logbook::look() {
    const std::vector<std::string> overlays = overlayNames();
    Snapshot now{.sights = {overlays.begin(), overlays.end()}, .piecesOwned = GameData::numUnlocked()};
    now.sights.insert(screenName());
    if (GameLevel* level = currentLevel()) {
        // The throw stage is recorded as a sight, so a throw counts once however many ticks it
        // lasts.
        if (level->gameStage() == GameStage::Throw) {
            now.sights.insert("throws");
        } else if (level->isAwaitingThrow()) {
            now.bonesOnSkull = static_cast<int>(level->workshop().currentDinosaur()->validParts().size());
        }
    }
    return now;
}

void Logbook::afterTick() {
    Snapshot now = look();
    for (const std::string& sight : now.sights) {
        if (!_last.sights.contains(sight)) {
            note(sight);
        }
    }
    note("bonesScrewedOn", now.bonesOnSkull - _last.bonesOnSkull);
    note("piecesFound", now.piecesOwned - _last.piecesOwned);
    note("ticks");
    _last = std::move(now);
}

} // namespace drive
