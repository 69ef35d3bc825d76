/*
 * Gives the page its one button when the clip has loaded; pressing it dismisses the page with the
 * default signal.
 */
#include "game/overlays/UnusedMegaDigsOverlay.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr Rect OK_AREA{-105, -45, 215, 215};

} // namespace

UnusedMegaDigsOverlay::UnusedMegaDigsOverlay(Callback onCloseCallback) : ClipOverlay(std::move(onCloseCallback)) {
    loadClip("unusedMegaDigsOverlay", [this] { addButton("okBtn", OK_AREA, [this] { dismiss(); }); });
}

} // namespace com::marrowjet::haf
