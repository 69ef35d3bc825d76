/*
 * Stops the tip clip at a random frame once it has loaded, and closes with `onClose` at its one
 * button.
 */
#include "game/overlays/GameTipOverlay.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr Rect OK_AREA{-105, 210, 215, 215};

} // namespace

GameTipOverlay::GameTipOverlay(Callback onCloseCallback) : ClipOverlay(std::move(onCloseCallback)) {
    loadClip("gameTipOverlay", [this] {
        player().gotoAndStopRandom("", true);
        addButton("okBtn", OK_AREA, [this] { dismiss(); });
    });
}

} // namespace com::marrowjet::haf
