#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace com::marrowjet::haf {

/// Offers to sign in to a web portal, or to register with it. Exactly one of its three signals comes.
class VellOverlay : public ClipOverlay {
public:
    explicit VellOverlay(Callback onCloseCallback = {}, Callback onSignInCallback = {},
                         Callback onRegisterCallback = {});

    Signal<> onSignIn;
    Signal<> onRegister;
};

} // namespace com::marrowjet::haf
