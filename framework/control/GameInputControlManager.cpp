/*
 * Turns changes on gamepads into feature values. One shared state holds the pads, an action binder
 * and a map from slot number to the controller bound there with its controls. `init` sets up the
 * binder and `registerController` fills a slot; both must come before `addControl`, which files a
 * feature under its name and gives the binder that name as an action. A change comes back to
 * `onChange` with the action and slot, and goes to the features filed there. When pads come and
 * go, the bindings keep their controls and just change the device noted for them.
 */
#include "framework/control/GameInputControlManager.hpp"

#include "framework/control/AbstractController.hpp"
#include "framework/control/ControlManager.hpp"
#include "platform/core/Immortal.hpp"
#include "platform/host/Stage.hpp"

#include <algorithm>
#include <map>

namespace com::pellbrook::control {
namespace {

using Manager = GameInputControlManager;

// The feature is not owned. Its slot has to be emptied before the feature is destroyed, or
// `onChange` would call through a dangling pointer.
struct BoundControl {
    ControllerFeature* feature;
    std::string control;
};

// With `isRegistered` false the binding stays in its slot and its features still receive input,
// but lookups by controller or by pad pass over it.
struct ControllerGameInputBinding {
    const AbstractController* controller = nullptr;
    int slotID = 0;
    bool isRegistered = true;
    std::optional<int> device{};
    /// By the feature's name, which is the name of the binder's action.
    std::multimap<std::string, BoundControl> controls{};
};

struct GameInput {
    /// Both only where gamepads are supported.
    const host::Gamepads* gamepads = nullptr;
    std::optional<host::ActionBinder> binder;
    std::map<int, ControllerGameInputBinding> slots;
    Lifetime lifetime;
};

GameInput& gameInput() {
    return platform::immortal<GameInput>();
}

// Searches by rising slot number, so the lowest matching slot wins. The pointer stays good while
// other slots are added, since std::map does not move its elements.
template <typename Predicate>
ControllerGameInputBinding* firstBinding(const Predicate& matches) {
    for (auto& [slot, binding] : gameInput().slots) {
        if (matches(binding)) {
            return &binding;
        }
    }
    return nullptr;
}

// At most one binding can match, because `registerController` unregisters the controller before it
// fills a slot.
ControllerGameInputBinding* bindingOf(const AbstractController* controller) {
    return firstBinding([=](const auto& binding) { return binding.isRegistered && binding.controller == controller; });
}

// A pad noted in an unregistered binding counts as free, which lets the next controller take it.
ControllerGameInputBinding* holderOf(const host::Gamepad& pad) {
    return firstBinding([&](const auto& binding) { return binding.isRegistered && binding.device == pad.id; });
}

std::optional<int> firstFreeDevice() {
    if (Manager::areDevicesFound()) {
        for (const host::Gamepad& pad : gameInput().gamepads->devices()) {
            if (!holderOf(pad)) {
                return pad.id;
            }
        }
    }
    return std::nullopt;
}

/// Null for a pad of an unknown type.
const PromptMap* promptMapOfFirstPad() {
    if (!Manager::areDevicesFound()) {
        return nullptr;
    }
    const std::string_view fullType = gameInput().gamepads->devices().front().type;
    // "pad/ps4" gives "ps4". Without a slash `find` gives npos, and npos + 1 wraps round to 0, so
    // the whole type is kept.
    const std::string_view type = fullType.substr(fullType.find('/') + 1);
    if (type == Manager::TYPE_PS3 || type == Manager::TYPE_PS4) {
        return &ControlDisplayMap::MAP_PLAYSTATION;
    }
    if (type == Manager::TYPE_XBOX360) {
        return &ControlDisplayMap::MAP_XBOX;
    }
    return type == Manager::TYPE_GENERIC ? &ControlDisplayMap::MAP_GAMEPAD : nullptr;
}

void onChange(const std::string& action, double value, int slot) {
    // A reference, not a copy: `isBound` has to see slots that are removed during the calls below.
    const auto& slots = gameInput().slots;
    // Asked afresh after each call out, which may have changed the slots.
    const auto isBound = [&] { return slots.contains(slot) && slots.at(slot).controls.contains(action); };
    // The slot is tested first, so `sanityCheck` is not asked about slots that hold nothing.
    if (!slots.contains(slot) || (Manager::sanityCheck && !Manager::sanityCheck(action, value, slot))) {
        return;
    }
    // A true answer from `onUseGameInput` uses up the change, and the features do not see it.
    if (!isBound() || ControlManager::onUseGameInput(promptMapOfFirstPad()) || !isBound()) {
        return;
    }
    // Features of one controller that share a name all get the value, in the order in which they
    // were added.
    for (auto [bound, end] = slots.at(slot).controls.equal_range(action); bound != end; ++bound) {
        bound->second.feature->setValue(value);
    }
}

void onDeviceAdded(const host::Gamepad& pad) {
    // The lowest slot without a pad takes the new one. If no binding lacks a pad, it stays
    // unassigned until a controller is registered.
    if (auto* waiting = firstBinding([](const auto& binding) { return !binding.device; })) {
        waiting->device = pad.id;
    }
}

void onDeviceRemoved(const host::Gamepad& pad) {
    if (auto* holder = holderOf(pad)) {
        // The controls stay, and the binding now counts as waiting for the next pad that is added.
        holder->device.reset();
    }
}

} // namespace

void GameInputControlManager::init(host::Stage& stage) {
    // On a first launch this leaves `gamepads` null and `binder` empty, the two conditions that
    // `areDevicesFound` and `addControl` test.
    if (!stage.gamepads.isSupported) {
        return;
    }
    GameInput& state = gameInput();
    // Ends the listeners of an earlier `init`, which would otherwise handle pads twice. It comes
    // before `emplace`, which destroys the binder they may be attached to.
    state.lifetime.end();
    state.gamepads = &stage.gamepads;
    state.binder.emplace(stage.gamepads).onChange.add(state.lifetime, onChange);
    stage.gamepads.onAdded.add(state.lifetime, onDeviceAdded);
    stage.gamepads.onRemoved.add(state.lifetime, onDeviceRemoved);
}

bool GameInputControlManager::areDevicesFound() {
    return gameInput().gamepads && !gameInput().gamepads->devices().empty();
}

void GameInputControlManager::registerController(AbstractController& controller, int slot) {
    // A controller that moves from slot 0 to slot 1 leaves its old binding in slot 0, marked as
    // unregistered, and starts in slot 1 without controls.
    unregisterController(controller);
    ControllerGameInputBinding& binding = gameInput().slots[slot];
    binding = {&controller, slot};
    // Has to follow the assignment above: the slot's former holder is gone by then, so its pad can
    // be found free and taken over.
    binding.device = firstFreeDevice();
}

void GameInputControlManager::unregisterController(const AbstractController& controller) {
    if (auto* binding = bindingOf(&controller)) {
        binding->isRegistered = false;
    }
}

void GameInputControlManager::forgetController(const AbstractController& controller) {
    // Compares the controller alone, not `isRegistered`, because unregistered bindings still point
    // to its features.
    std::erase_if(gameInput().slots, [&](const auto& slot) { return slot.second.controller == &controller; });
}

void GameInputControlManager::reset() {
    GameInput& state = gameInput();
    state.lifetime.end();
    state.binder.reset();
    state.gamepads = nullptr;
    state.slots.clear();
}

void GameInputControlManager::clearControllers() {
    // The binder and its listeners stay. Changes that still arrive are dropped by `onChange`,
    // which finds no slot for them.
    gameInput().slots.clear();
}

std::optional<int> GameInputControlManager::deviceOf(const AbstractController& controller) {
    const auto* binding = bindingOf(&controller);
    return binding ? binding->device : std::nullopt;
}

void GameInputControlManager::addControl(ControllerFeature& feature, const std::string& control) {
    auto* binding = bindingOf(feature.controller);
    // Without a binder nothing is stored either, so `getControl` does not report a control that
    // could not work.
    if (binding && gameInput().binder) {
        binding->controls.emplace(feature.name, BoundControl{&feature, control});
        gameInput().binder->addBinding(feature.name, control, binding->slotID);
    }
}

std::optional<std::string> GameInputControlManager::getControl(const ControllerFeature& feature) {
    const auto* binding = bindingOf(feature.controller);
    if (!binding || !binding->controls.contains(feature.name)) {
        return std::nullopt;
    }
    // Equal keys in a multimap keep their order of insertion, so `lower_bound` finds the control
    // that was added first.
    return binding->controls.lower_bound(feature.name)->second.control;
}

} // namespace com::pellbrook::control
