#pragma once

#include "framework/Prelude.hpp"
#include "framework/control/ControlDisplayMap.hpp"

#include <memory>
#include <vector>

namespace platform::host {
class Stage;
}

namespace com::pellbrook::control {

class ControllerFeature;
class IControlDisplay;

/// Starts the input managers, and keeps the prompt map in step with the kind of input that the player used last.
class ControlManager {
public:
    static constexpr int METHOD_MOUSE = 1;
    static constexpr int METHOD_KEYBOARD = 2;
    static constexpr int METHOD_GAME_INPUT = 3;

    static void init(host::Stage& stage, bool mouse, bool keyboard, bool gameInput);

    /// Each answers true when the input has been spent on switching the prompt map.
    static bool onUseMouse();
    static bool onUseKeyboard();
    static bool onUseGameInput(const PromptMap* map = nullptr);

    static void update(bool forceDisplayUpdate = false);

    /// The prompt frame that pictures the feature's control in the map in use; 0 when there is none.
    [[nodiscard]] static int getFeatureFrame(const ControllerFeature& feature);

    [[nodiscard]] static Milliseconds timeSinceLastInput();

    /// The map in use.
    static inline const PromptMap* controlDisplayMap = nullptr;
    static inline const PromptMap* controlDisplayMapMouse = nullptr;
    static inline const PromptMap* controlDisplayMapKeyboard = nullptr;
    static inline const PromptMap* controlDisplayMapGameInput = nullptr;
    /// When set, it is used for every kind of input.
    static inline const PromptMap* controlDisplayMapForced = nullptr;
    static inline std::vector<const PromptMap*> controlDisplayMapsBanned;

    static inline std::shared_ptr<IControlDisplay> flAnControlDisplay;
    static inline std::shared_ptr<IControlDisplay> classicControlDisplay;

    /// An input that switches the prompt map does nothing else.
    static inline bool eatControlSwitch = true;
    /// While a gamepad is connected, the mouse and the keyboard switch nothing.
    static inline bool lockToGamePad = false;
    static inline Milliseconds lastInputTime{0};

    /// The flag of the kind of input used last.
    static inline bool isSimpleControls = false;
    static inline bool isMouseSimpleControls = false;
    static inline bool isKeyboardSimpleControls = false;
    static inline bool isGamepadSimpleControls = false;

    static inline Signal<> onSwitchControlDisplayMap;

private:
    [[nodiscard]] static bool isLockedToGamepad();
    static bool switchTo(const PromptMap* map, bool isSimple);
};

} // namespace com::pellbrook::control
