#pragma once

#include "game/Prelude.hpp"
#include "game/overlays/PageTap.hpp"
#include "platform/gpu/Sprite.hpp"

#include <initializer_list>
#include <memory>

namespace platform::host {
class Stage;
}

namespace com::marrowjet::haf {

/// A page that a screen lays over itself. It is used once: the opener makes it, adds it to its display, calls `update`
/// each frame, and forgets it when `onClose` comes.
///
///     _tip = graphic->add<GameTipOverlay>([this] { _tip.reset(); });
///
/// It takes input only while it lies on the running screen. Closed or not, it frees what it holds when it is disposed
/// of or destroyed.
class AbstractOverlay : public gpu::Sprite {
public:
    Signal<> onClose;

    virtual void update() {}

    /// Ends the overlay without a signal.
    void dispose() override;

protected:
    /// The callback, if any, listens once to `onClose`.
    explicit AbstractOverlay(Callback onCloseCallback = {});

    [[nodiscard]] static host::Stage& stage();
    [[nodiscard]] bool takesInput() const;

    /// For the opener's callback on a further outcome. An empty one is passed over.
    void listenOnce(Signal<>& outcome, Callback callback);

    /// Calls back once, at the first tap anywhere on the stage while the overlay takes input: one whose press began
    /// then, once the page had been in view for a moment (`PageTap`). It has been in view since `shownAt`.
    void awaitTap(Callback onTap, Milliseconds shownAt = Clock::now());

    /// Leaves the display, ends `_lifetime`, dispatches those signals in order, and then calls `release`.
    /// Only the first call acts. The object lasts until the end of the tick.
    void dismiss(std::initializer_list<const Signal<>*> outcomes);
    void dismiss() { dismiss({&onClose}); }

    /// Frees early what the destructor would free anyway. It may be called twice.
    virtual void release() {}

    /// For the overlay's own listeners, timers and tweens.
    Lifetime _lifetime;

private:
    Lifetime _openerCallbacks;
    std::unique_ptr<PageTap> _pageTap;
    Connection _tap;
    bool _isDismissed = false;
};

} // namespace com::marrowjet::haf
