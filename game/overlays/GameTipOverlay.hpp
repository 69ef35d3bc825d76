#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace com::marrowjet::haf {

/// Shows one of the game tips, at random.
class GameTipOverlay : public ClipOverlay {
public:
    explicit GameTipOverlay(Callback onCloseCallback = {});
};

} // namespace com::marrowjet::haf
