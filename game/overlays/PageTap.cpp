#include "game/overlays/PageTap.hpp"

#include "platform/host/Stage.hpp"

#include <utility>

namespace com::marrowjet::haf {
namespace {

/// Ahead of everyone who may keep a press from those after them, such as the click areas beneath the page.
constexpr int PRESS_PRIORITY = 3;

} // namespace

PageTap::PageTap(host::Stage& stage, std::function<bool()> takesInput, Milliseconds shownAt)
    : _takesInput(std::move(takesInput)), _readyAt(shownAt + SETTLING) {
    stage.onPointerDown.add(
        _lifetime, [this](host::PointerEvent&) { _isPressOnPage = Clock::now() >= _readyAt && _takesInput(); },
        PRESS_PRIORITY);
}

} // namespace com::marrowjet::haf
