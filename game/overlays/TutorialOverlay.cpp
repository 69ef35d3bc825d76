/*
 * Records the wanted page and visibility at once, and applies them when the clip loads if it has
 * not yet.
 */
#include "game/overlays/TutorialOverlay.hpp"

#include "game/game/level/LevelCamera.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr Seconds FADE_TIME{0.4};

} // namespace

TutorialOverlay::TutorialOverlay(Page page, Callback onCloseCallback)
    : ClipOverlay(std::move(onCloseCallback)), _frame(page) {
    setY(-LevelCamera::BENCH_VIEW);
    loadClip("tutorialOverlay", [this] {
        switchFrame(_frame);
        player().graphic->setAlpha(0);
        fade(_isWanted);
    });
}

void TutorialOverlay::switchFrame(Page page) {
    _frame = page;
    if (hasLoaded()) {
        player().gotoAndStop(static_cast<int>(page));
    }
}

void TutorialOverlay::close() {
    if (!hasLoaded()) {
        dismiss();
        return;
    }
    // Must come before `_isClosing` is set, since `fade()` starts nothing after that. The flag
    // then keeps a late `show()` from replacing the tween that dismisses the page.
    hide();
    _isClosing = true;
    _fade.onComplete([this] { dismiss(); });
}

void TutorialOverlay::fade(bool in) {
    _isWanted = in;
    if (hasLoaded() && !_isClosing) {
        _fade.stop();
        _fade = Tween(_lifetime).to(FADE_TIME, Ease::QuadOut, {{player().graphic->alphaProperty(), in ? 1.0 : 0.0}});
    }
}

} // namespace com::marrowjet::haf
