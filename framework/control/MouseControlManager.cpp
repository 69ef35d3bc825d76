/*
 * Follows pointer events to decide whether the mouse is in use, and shows or hides the cursor to
 * match. `onMouse` sets the shared flag; keyboard use, gamepad use and `update` clear it.
 */
#include "framework/control/MouseControlManager.hpp"

#include "framework/control/ControlManager.hpp"
#include "platform/host/Stage.hpp"

#include <utility>

namespace com::pellbrook::control {

void MouseControlManager::init(host::Stage& stage) {
    _cursors = &stage.cursors;
    _lifetime.end();
    for (auto* signal : {&stage.onPointerMove, &stage.onPointerDown, &stage.onPointerUp}) {
        signal->add(_lifetime, [](host::PointerEvent&) { onMouse(); });
    }
}

void MouseControlManager::reset() {
    _lifetime.end();
    _cursors = nullptr;
    _mouseActive = false;
}

void MouseControlManager::onMouse() {
    if (mouseEnabled) {
        // Called before the flag is set, so `mouseActive()` still gives the earlier state during
        // this call.
        ControlManager::onUseMouse();
        showCursor(true);
        _mouseActive = true;
    }
}

bool MouseControlManager::onUseKeyboard() {
    // With the mouse active, the first key press clears the flag and returns true with the cursor
    // left showing; the second finds the flag false and hides it.
    if (!_mouseActive) {
        showCursor(false);
    }
    return std::exchange(_mouseActive, false);
}

bool MouseControlManager::onUseGameInput() {
    showCursor(false);
    return std::exchange(_mouseActive, false);
}

void MouseControlManager::update() {
    // `mouseEnabled` is a plain public field, so switching it off takes effect on the cursor only
    // when this is called.
    if (_mouseActive && !mouseEnabled) {
        showCursor(false);
        _mouseActive = false;
    }
}

void MouseControlManager::showCursor(bool show) {
    // Null before `init` and after `reset`, when the flag may change but no cursor is touched.
    if (_cursors) {
        _cursors->setVisible(show);
    }
}

} // namespace com::pellbrook::control
