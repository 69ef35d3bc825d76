/*
 * Adds three buttons when the clip has loaded, each of which dismisses the page with a single
 * signal.
 */
#include "game/overlays/VellOverlay.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr Rect SIGN_IN_AREA{-275, -15, 250, 255};
constexpr Rect REGISTER_AREA{35, -15, 250, 250};
constexpr Rect NO_AREA{-275, 285, 565, 100};

} // namespace

VellOverlay::VellOverlay(Callback onCloseCallback, Callback onSignInCallback, Callback onRegisterCallback)
    : ClipOverlay(std::move(onCloseCallback)) {
    // Both listeners are in place before the clip is requested, so no button can be pressed ahead
    // of them.
    listenOnce(onSignIn, std::move(onSignInCallback));
    listenOnce(onRegister, std::move(onRegisterCallback));
    loadClip("vellOverlay", [this] {
        addButton("signInBtn", SIGN_IN_AREA, [this] { dismiss({&onSignIn}); });
        addButton("registerBtn", REGISTER_AREA, [this] { dismiss({&onRegister}); });
        addButton("noBtn", NO_AREA, [this] { dismiss(); });
    });
}

} // namespace com::marrowjet::haf
