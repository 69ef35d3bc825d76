/*
 * Carries a one-use page from its opener's callback to its teardown. Taps count only while the
 * page lies on the running screen. `dismiss` signals its outcomes and `dispose` ends silently;
 * both set `_isDismissed`, so a later `dismiss` does nothing.
 */
#include "game/overlays/AbstractOverlay.hpp"

#include "framework/base/GameBase.hpp"
#include "framework/screens/GpuScreen.hpp"
#include "platform/host/Stage.hpp"

#include <utility>

namespace com::marrowjet::haf {

AbstractOverlay::AbstractOverlay(Callback onCloseCallback) {
    listenOnce(onClose, std::move(onCloseCallback));
}

void AbstractOverlay::dispose() {
    _isDismissed = true;
    _lifetime.end();
    release();
    gpu::Sprite::dispose();
}

host::Stage& AbstractOverlay::stage() {
    return *base::GameBase::base->stage();
}

bool AbstractOverlay::takesInput() const {
    const screens::ScreenManager* const manager = base::GameBase::base->screenManager();
    const auto* const screen = manager ? dynamic_cast<const screens::GpuScreen*>(manager->currentScreen()) : nullptr;
    return screen && screen->isRunning() && screen->graphic->contains(*this);
}

void AbstractOverlay::listenOnce(Signal<>& outcome, Callback callback) {
    if (callback) {
        outcome.addOnce(_openerCallbacks, std::move(callback));
    }
}

void AbstractOverlay::awaitTap(Callback onTap, Milliseconds shownAt) {
    _tap.cancel();
    _pageTap = std::make_unique<PageTap>(
        stage(), [this] { return takesInput(); }, shownAt);
    _tap = stage().onClick.add(_lifetime, [this, onTap = std::move(onTap)](host::PointerEvent&) {
        // A tap that fails either check leaves the listener in place, so a later one can still
        // count.
        if (takesInput() && _pageTap->isMeant()) {
            _tap.cancel();
            onTap();
        }
    });
}

void AbstractOverlay::dismiss(std::initializer_list<const Signal<>*> outcomes) {
    // The flag is set before any signal goes out, so an outcome's callback that calls `dismiss`
    // again returns here.
    if (std::exchange(_isDismissed, true)) {
        return;
    }
    // The opener forgets the overlay in its callback.
    releaseLater(weak_from_this().lock());
    // The overlay's own listeners end before the dispatch, while `_openerCallbacks` must last
    // until after it.
    _lifetime.end();
    removeFromParent();
    for (const Signal<>* outcome : outcomes) {
        outcome->dispatch();
    }
    _openerCallbacks.end();
    release();
}

} // namespace com::marrowjet::haf
