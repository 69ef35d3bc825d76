/*
 * Holds the overlays open over one screen, in the order they were added and with a share in the
 * ownership of each. Closing or updating an overlay may change the list, so update() walks over a
 * copy and dispose() over a list already detached.
 */
#include "game/screens/menus/ModalOverlays.hpp"

#include "game/overlays/AbstractOverlay.hpp"

#include <algorithm>
#include <utility>

namespace com::marrowjet::haf {

void ModalOverlays::add(std::shared_ptr<AbstractOverlay> overlay, Kind kind) {
    _open.push_back({std::move(overlay), kind});
}

bool ModalOverlays::remove(const AbstractOverlay& overlay) {
    const auto entry = std::ranges::find(_open, &overlay, [](const Entry& each) { return each.overlay.get(); });
    if (entry == _open.end()) {
        return false;
    }
    releaseLater(std::move(entry->overlay));
    _open.erase(entry);
    return true;
}

void ModalOverlays::dispose() {
    // The list is emptied first, so a remove() that arrives while an overlay is being taken down
    // finds nothing and returns false.
    for (const Entry& entry : std::exchange(_open, {})) {
        entry.overlay->removeFromParent(true);
    }
}

void ModalOverlays::update() const {
    for (const Entry& entry : std::vector(_open)) {
        // The copy may still hold an overlay that an earlier one closed during this pass; without
        // a parent it is passed over.
        if (entry.overlay->parent()) {
            entry.overlay->update();
        }
    }
}

bool ModalOverlays::hasDialog() const {
    return std::ranges::find(_open, Kind::Dialog, &Entry::kind) != _open.end();
}

} // namespace com::marrowjet::haf
