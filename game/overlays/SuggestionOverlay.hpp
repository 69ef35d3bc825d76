#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace com::marrowjet::haf {

/// Suggests something to do next, which the player may agree to or decline.
class SuggestionOverlay : public ClipOverlay {
public:
    /// Each is a frame of the clip.
    enum class Page { Earn = 1, Share = 2, MegaDig = 3 };

    explicit SuggestionOverlay(Page page, Callback onCloseCallback = {});

    /// Comes after `onClose`.
    Signal<> onAgree;
};

} // namespace com::marrowjet::haf
