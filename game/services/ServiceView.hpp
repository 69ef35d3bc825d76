#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace com::marrowjet::haf {

/// An overlay that belongs to no screen: it registers its own atlas and renders itself each frame.
class ServiceView : public ClipOverlay {
protected:
    using ClipOverlay::ClipOverlay;

    /// As `loadClip`.
    void open(const std::string& name, Callback setUp);
    /// From now on the screen beneath hears nothing of the pointer. Taps come here instead, in the view's coordinates.
    void takeOverInput(std::function<void(Point)> onTap);
    /// The same for a page that closes at any tap, which takes only a tap meant for it (`PageTap`).
    void closeAtAnyTap();

    void release() override;

private:
    std::optional<PageTap> _pageTap;
    bool _hasTakenInput = false;
};

} // namespace com::marrowjet::haf
