#pragma once

#include "framework/Prelude.hpp"

namespace platform::host {
class Cursors;
class Stage;
} // namespace platform::host

namespace com::pellbrook::control {

/// Knows whether the player is using the mouse (or a finger), and shows the system cursor only while they are.
class MouseControlManager {
public:
    /// While false, the mouse's events are ignored.
    static inline bool mouseEnabled = false;

    static void init(host::Stage& stage);
    /// Lets go of the stage and forgets everything registered: as at launch, before `init`.
    static void reset();

    /// True from a mouse event until the player turns to the keyboard or a gamepad.
    [[nodiscard]] static bool mouseActive() { return _mouseActive; }

    /// Each answers whether the mouse was active. The cursor survives the first key press, but no gamepad input.
    static bool onUseKeyboard();
    static bool onUseGameInput();

    /// Retires the mouse once it is no longer enabled.
    static void update();

private:
    static void onMouse();
    static void showCursor(bool show);

    static inline bool _mouseActive = false;
    static inline host::Cursors* _cursors = nullptr;
    static inline Lifetime _lifetime;
};

} // namespace com::pellbrook::control
