/*
 * Reacts to the level's events by opening, switching, hiding or closing a single tutorial page and
 * by choosing which hints the bench shows. The page is held in _tutorialOverlay until its close
 * callback resets it, so a null pointer means that no page is up. _shownAim and _shownAvoid
 * remember what the first run has already taught.
 */
#include "game/game/level/Hints.hpp"

#include "game/game/GameHUD.hpp"
#include "game/game/data/GameData.hpp"

#include <utility>

namespace com::marrowjet::haf {

using Page = TutorialOverlay::Page;

void Hints::update() {
    if (_tutorialOverlay) {
        _tutorialOverlay->update();
    }
}

bool Hints::isTeachingToBuild() const {
    return GameData::isFirstRun() && !_shownAim;
}

void Hints::onIntroEnd() {
    showBenchHints(true);
    if (GameData::isFirstRun()) {
        _gameHUD.setGameMode(false);
        open(Page::Build);
    } else if (GameData::isSecondRun()) {
        open(Page::SecondRun);
    }
}

void Hints::onBonePickUpDown(bool up) {
    showBenchHints(!up);
}

void Hints::onBoneScrewedOn() {
    if (isTeachingToBuild() && _tutorialOverlay) {
        // Set before showBenchHints below, which would otherwise still take the teaching branch
        // and leave out the scroll hint.
        _shownAim = true;
        _gameHUD.setGameMode(true);
        _tutorialOverlay->switchFrame(Page::Aim);
    }
    if (GameData::isFirstRun()) {
        showBenchHints(true);
    } else {
        _constructionArea.showTutScroll();
    }
}

void Hints::onDinoPickUpDown(bool up) {
    if (_tutorialOverlay && up) {
        // Hidden rather than closed, so that the same page can return if the dinosaur is put down
        // again.
        _tutorialOverlay->hide();
    } else if (_tutorialOverlay) {
        _tutorialOverlay->show();
    }
    showBenchHints(!up);
}

void Hints::onThrow() {
    // A quick player can screw the first bone on before the first page has come, and never see the second.
    _shownAim = true;
    _gameHUD.setGameMode(true);
    // The copy keeps the page alive during close(), even if the callback resets the member
    // meanwhile.
    if (const auto page = _tutorialOverlay) {
        page->close();
    }
    showBenchHints(false);
}

void Hints::onNextHead() {
    // The exchange stands last, so the flag is set only when the page really opens. While another
    // page is up, the hint waits for a later head.
    if (GameData::isFirstRun() && !_tutorialOverlay && !std::exchange(_shownAvoid, true)) {
        open(Page::Avoid);
    }
}

void Hints::open(Page page) {
    _tutorialOverlay = _layer.add<TutorialOverlay>(page, _lifetime.guard([this] { onCloseTutorial(); }));
}

void Hints::showBenchHints(bool show) {
    if (!show) {
        _constructionArea.hideTutScroll();
        _constructionArea.hideDragArrows();
    } else if (isTeachingToBuild()) {
        _constructionArea.showDragArrows(true, false);
    } else {
        _constructionArea.showTutScroll();
        _constructionArea.showDragArrows(GameData::isFirstRun(), true);
    }
}

} // namespace com::marrowjet::haf
