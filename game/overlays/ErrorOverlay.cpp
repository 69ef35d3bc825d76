/*
 * Shows the message whose frame number is the code's own value, sets the nested "error.api" from
 * the configuration, and closes with `onClose` at its one button.
 */
#include "game/overlays/ErrorOverlay.hpp"

#include "game/HaFConfig.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr Rect OK_AREA{-275, -35, 550, 190};

} // namespace

ErrorOverlay::ErrorOverlay(Code code, Callback onCloseCallback) : ClipOverlay(std::move(onCloseCallback)) {
    loadClip("errorOverlay", [this, code] {
        player().gotoAndStop(static_cast<int>(code), "error");
        player().gotoAndStop(HaFConfig::API_TYPE_FRAME, "error.api");
        addButton("okBtn", OK_AREA, [this] { dismiss(); });
    });
}

} // namespace com::marrowjet::haf
