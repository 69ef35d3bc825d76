/*
 * Turns the use of an input device into a choice of prompt map. The `onUse…` methods pass the
 * device's map and flag to `switchTo`, which settles the map, notes the time and tells the
 * listeners of a change. `getFeatureFrame` then looks names up in the chosen map. The state is
 * static, so the whole program shares it.
 */
#include "framework/control/ControlManager.hpp"

#include "framework/control/ControllerFeature.hpp"
#include "framework/control/GameInputControlManager.hpp"
#include "framework/control/IControlDisplay.hpp"
#include "framework/control/KeyboardControlManager.hpp"
#include "framework/control/MouseControlManager.hpp"

#include <algorithm>

namespace com::pellbrook::control {
namespace {

// A map is recognised by its address, so a copy with the same entries gives no name, and neither
// does null.
std::optional<std::string> controlName(const PromptMap* map, const ControllerFeature& feature) {
    using Maps = ControlDisplayMap;
    if (map == &Maps::MAP_KEYBOARD) {
        return KeyboardControlManager::getKey(feature);
    }
    if (map == &Maps::MAP_TOUCH) {
        return "mouse";
    }
    if (map == &Maps::MAP_GAMEPAD || map == &Maps::MAP_XBOX || map == &Maps::MAP_PLAYSTATION) {
        return GameInputControlManager::getControl(feature);
    }
    return map == &Maps::MAP_TV_REMOTE ? feature.simpleType : std::nullopt;
}

} // namespace

void ControlManager::init(host::Stage& stage, bool mouse, bool keyboard, bool gameInput) {
    if (mouse) {
        MouseControlManager::init(stage);
    }
    if (keyboard) {
        KeyboardControlManager::init(stage);
    }
    if (gameInput) {
        GameInputControlManager::init(stage);
    }
}

bool ControlManager::onUseMouse() {
    // While locked, `switchTo` is not reached, so the flag and the time of the last input stay as
    // they are too.
    return !isLockedToGamepad() && switchTo(controlDisplayMapMouse, isMouseSimpleControls);
}

bool ControlManager::onUseKeyboard() {
    if (isLockedToGamepad()) {
        return false;
    }
    const bool eaten = switchTo(controlDisplayMapKeyboard, isKeyboardSimpleControls);
    MouseControlManager::onUseKeyboard();
    return eaten;
}

bool ControlManager::onUseGameInput(const PromptMap* map) {
    const bool eaten = switchTo(map ? map : controlDisplayMapGameInput, isGamepadSimpleControls);
    MouseControlManager::onUseGameInput();
    return eaten;
}

bool ControlManager::isLockedToGamepad() {
    return lockToGamePad && GameInputControlManager::areDevicesFound();
}

bool ControlManager::switchTo(const PromptMap* map, bool isSimple) {
    const PromptMap* before = controlDisplayMap;
    // The forced map comes second and so overrides the first. Null and banned candidates are
    // skipped; when both are, the map in use stays, though the flag and the time still change.
    for (const PromptMap* candidate : {map, controlDisplayMapForced}) {
        if (candidate && std::ranges::count(controlDisplayMapsBanned, candidate) == 0) {
            controlDisplayMap = candidate;
        }
    }
    isSimpleControls = isSimple;
    lastInputTime = platform::Clock::now();
    if (controlDisplayMap == before) {
        return false;
    }
    // Map, flag and time are set by now, so listeners see the new state.
    onSwitchControlDisplayMap.dispatch();
    return eatControlSwitch;
}

void ControlManager::update(bool forceDisplayUpdate) {
    MouseControlManager::update();
    for (const auto& display : {flAnControlDisplay, classicControlDisplay}) {
        if (display) {
            display->update(forceDisplayUpdate);
        }
    }
}

int ControlManager::getFeatureFrame(const ControllerFeature& feature) {
    const auto name = controlName(controlDisplayMap, feature);
    // The test of `name` also covers a null map, for which `controlName` finds nothing. The frames
    // start at 1, which leaves 0 free to mean none.
    return name && controlDisplayMap->contains(*name) ? controlDisplayMap->at(*name) : 0;
}

Milliseconds ControlManager::timeSinceLastInput() {
    return platform::Clock::now() - lastInputTime;
}

} // namespace com::pellbrook::control
