/*
 * Sets up its two buttons when the clip arrives. Either press dismisses the page with one signal:
 * the default for declining, or `onDig` alone for going on.
 */
#include "game/overlays/MegaDigWarningOverlay.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr Rect NO_AREA{-240, 155, 215, 215};
constexpr Rect DIG_AREA{5, 155, 215, 215};

} // namespace

MegaDigWarningOverlay::MegaDigWarningOverlay(Callback onCloseCallback, Callback onDigCallback)
    : ClipOverlay(std::move(onCloseCallback)) {
    listenOnce(onDig, std::move(onDigCallback));
    loadClip("megaDigWarning", [this] {
        addButton("btns.noBtn", NO_AREA, [this] { dismiss(); });
        addButton("btns.digBtn", DIG_AREA, [this] { dismiss({&onDig}); });
    });
}

} // namespace com::marrowjet::haf
