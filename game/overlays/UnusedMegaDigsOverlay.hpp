#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace com::marrowjet::haf {

/// Tells the player that a granted mega dig is still waiting.
class UnusedMegaDigsOverlay : public ClipOverlay {
public:
    explicit UnusedMegaDigsOverlay(Callback onCloseCallback = {});
};

} // namespace com::marrowjet::haf
