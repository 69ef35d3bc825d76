/*
 * Loads and renders a view that no screen looks after, and can keep the pointer from everything
 * beneath it. Its listeners on the ticker and stage hang on the view's lifetime, but the switch
 * for click areas is global, so `release` has to turn it back on.
 */
#include "game/services/ServiceView.hpp"

#include "framework/texture/TextureManager.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/host/Stage.hpp"

#include <utility>

namespace com::marrowjet::haf {
namespace {

/// Ahead of the click areas.
constexpr int INPUT_PRIORITY = 2;

} // namespace

void ServiceView::open(const std::string& name, Callback setUp) {
    texture::TextureManager::addAtlas(name, name + "/" + name, {"i"});
    platform::Ticker::onAnimate.add(_lifetime, [this] { render(); });
    loadClip(name, std::move(setUp));
}

void ServiceView::takeOverInput(std::function<void(Point)> onTap) {
    // Click areas find the pointer without events, and would light up under the page.
    flan::FlAnClick::enabled = false;
    _hasTakenInput = true;

    const auto swallow = [](host::PointerEvent& event) { event.stopPropagation(); };
    // A tap is swallowed even before the clip has loaded, but handed on only afterwards.
    const auto tap = [this, onTap = std::move(onTap)](host::PointerEvent& event) {
        event.stopPropagation();
        if (hasLoaded()) {
            onTap(globalToLocal(event.position));
        }
    };
    stage().onPointerDown.add(_lifetime, swallow, INPUT_PRIORITY);
    stage().onPointerMove.add(_lifetime, swallow, INPUT_PRIORITY);
    stage().onClick.add(_lifetime, tap, INPUT_PRIORITY);
}

void ServiceView::closeAtAnyTap() {
    // Made before the input is taken over, because the tap handler reads it without checking that
    // it is there.
    _pageTap.emplace(stage(), [this] { return hasLoaded(); });
    takeOverInput([this](Point) {
        if (_pageTap->isMeant()) {
            dismiss();
        }
    });
}

void ServiceView::release() {
    // Only a view that took the input gives it back; a notice closing over an open page must not
    // wake the click areas under it. The exchange also makes a second release harmless to another
    // view's hold.
    if (std::exchange(_hasTakenInput, false)) {
        flan::FlAnClick::enabled = true;
    }
    ClipOverlay::release();
}

} // namespace com::marrowjet::haf
