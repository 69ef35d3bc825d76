/*
 * Centres the band on the last found head and keeps a help page up until a head has been dragged
 * or the tutorial is destroyed.
 */
#include "game/screens/menus/museum/MuseumTutorial.hpp"

#include "game/overlays/HelpPageOverlay.hpp"
#include "game/screens/menus/museum/MuseumBand.hpp"

#include <utility>

namespace com::marrowjet::haf {
namespace {

constexpr int BOTTOM_ROW_PAGE = 8;
constexpr int TOP_ROW_PAGE = 9;
constexpr double BETWEEN_THE_ROWS = -200;
constexpr Point FIRST_HEAD_SLOT{-94, 255};

} // namespace

MuseumTutorial::MuseumTutorial(MuseumBand& band, gpu::Sprite& parent, Callback onDone) {
    const Point head = band.lastHeadPoint();
    band.setX(-head.x);
    // A head at -300 is in the top row, one at -100 in the bottom row.
    _page = parent.add<HelpPageOverlay>(head.y < BETWEEN_THE_ROWS ? TOP_ROW_PAGE : BOTTOM_ROW_PAGE, std::move(onDone));
    // The hand starts at x 0 because the band has just been moved to bring the head there.
    _page->startDragDisplay(0, head.y, FIRST_HEAD_SLOT.x, FIRST_HEAD_SLOT.y);
}

MuseumTutorial::~MuseumTutorial() {
    if (_page) {
        _page->removeFromParent(true);
    }
}

void MuseumTutorial::update() const {
    if (_page) {
        _page->update();
    }
}

void MuseumTutorial::onDraggedHead() {
    // Emptying the member first makes a second call do nothing and leaves the destructor no page
    // to remove.
    if (const auto page = std::exchange(_page, nullptr)) {
        page->onDraggedHead();
    }
}

} // namespace com::marrowjet::haf
