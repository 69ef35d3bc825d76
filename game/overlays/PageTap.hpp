#pragma once

#include "game/Prelude.hpp"

namespace platform::host {
class Stage;
}

namespace com::marrowjet::haf {

/// Tells a page that closes at any tap whether the tap just released was meant for it: whether its press began,
/// anywhere on the stage, while the page took input and had been in view for a moment.
///
/// A finger still down from before the page came, or a hurried tap as it comes up, was aimed at what lay there a
/// moment earlier, and leaves the page open. Ask from a listener to the stage's click:
///
///     _pageTap.emplace(stage(), [this] { return takesInput(); });
///     stage().onClick.add(_lifetime, [this](host::PointerEvent&) { if (_pageTap->isMeant()) dismiss(); });
class PageTap {
public:
    /// How long a page must have been in view before a press on it counts.
    static constexpr Milliseconds SETTLING{500};

    /// Watches the presses from now on. `takesInput` tells whether the page takes a press at the moment.
    PageTap(host::Stage& stage, std::function<bool()> takesInput, Milliseconds shownAt = Clock::now());

    /// For the press that is being released.
    [[nodiscard]] bool isMeant() const { return _isPressOnPage; }

private:
    std::function<bool()> _takesInput;
    Milliseconds _readyAt;
    bool _isPressOnPage = false;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
