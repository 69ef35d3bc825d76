#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace com::marrowjet::haf {

/// Asks whether to go on with a mega dig although fewer than three pieces are left to find.
class MegaDigWarningOverlay : public ClipOverlay {
public:
    explicit MegaDigWarningOverlay(Callback onCloseCallback = {}, Callback onDigCallback = {});

    /// Comes instead of `onClose`.
    Signal<> onDig;
};

} // namespace com::marrowjet::haf
