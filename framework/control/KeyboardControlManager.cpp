/*
 * Sorts key-down events into single presses, double presses and repeats of a held key, offers each
 * to its listeners, and then passes unhandled ones to the features bound to the key. All of it
 * works on one shared state: a record for each key, a list of bound keys for each controller, and
 * the code and time of the last press. A controller must be registered before keys are added for
 * it. A release skips the listeners and sets the bound features to 0.
 */
#include "framework/control/KeyboardControlManager.hpp"

#include "framework/control/AbstractController.hpp"
#include "framework/control/ControlManager.hpp"
#include "platform/core/Immortal.hpp"
#include "platform/host/Keys.hpp"
#include "platform/host/Stage.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace com::pellbrook::control {
namespace {

// The gap must be shorter than this: 199 ms makes a double press, 200 ms does not.
constexpr Milliseconds DOUBLE_PRESS_TIME{200};
/// Codes from here on are ignored until a listener or a binding names them.
constexpr unsigned COMMON_KEY_CODES = 256;

/// Its argument becomes true when a listener has handled the press.
using PressListenerGroup = Signal<bool&>;

// `isDown` tells a fresh press from a repeat: a key-down event for a key that is already down
// belongs to `hold`.
struct Key {
    bool isDown = false;
    PressListenerGroup singlePress;
    PressListenerGroup doublePress;
    PressListenerGroup hold;
};

// The feature is not owned, and `value` is what it takes while the key is down.
struct BoundKey {
    unsigned code;
    ControllerFeature* feature;
    double value;
};

/// A controller's keys, in the order of their adding.
using ControllerKeyBinding = std::vector<BoundKey>;

struct Keyboard {
    std::map<unsigned, Key> keys;
    // The keys of this map are compared by address. A controller has to be unregistered before it
    // is destroyed, because `enabledControllersUsing` reads its `enabled`.
    std::map<const AbstractController*, ControllerKeyBinding> bindings;
    unsigned lastKeyCode = 0;
    /// None after a double press, so that a third press is a single one again.
    std::optional<Milliseconds> lastKeyDownTime;
    Lifetime lifetime;
};

Keyboard& keyboard() {
    return platform::immortal<Keyboard>();
}

// Makes the record of a common key on first use. For a higher code it gives null until
// `addPressListener` or `addKeyCode` has made one.
Key* findKey(unsigned code) {
    return code < COMMON_KEY_CODES || keyboard().keys.contains(code) ? &keyboard().keys[code] : nullptr;
}

/// Notes the press and answers the group that it is for.
const PressListenerGroup& press(Key& key, unsigned code) {
    Keyboard& state = keyboard();
    const Milliseconds now = platform::Clock::now();
    // Runs before the test for a held key, so repeats renew the time too, and the gap to the next
    // press is measured from the last of them.
    const auto previousTime = std::exchange(state.lastKeyDownTime, now);
    if (std::exchange(key.isDown, true)) {
        return key.hold;
    }
    // Repeats have returned by now, so this is the code of the last fresh press. In a quick A, B,
    // A the second A is therefore a single press.
    const bool isSameKey = std::exchange(state.lastKeyCode, code) == code;
    // Presses of one key at 1000, 1150 and 1300 ms: the first is single, the second comes after
    // 150 ms and is double, and the third finds no earlier time and is single.
    if (isSameKey && previousTime && now - *previousTime < DOUBLE_PRESS_TIME) {
        state.lastKeyDownTime.reset();
        return key.doublePress;
    }
    return key.singlePress;
}

void setFeatures(const AbstractController* controller, unsigned code, bool isDown) {
    // Looked up anew for each controller, since features set just before may have led to its being
    // unregistered. The pointer is used only as a key here, never followed.
    const auto binding = keyboard().bindings.find(controller);
    if (binding == keyboard().bindings.end()) {
        return;
    }
    for (const BoundKey& bound : binding->second) {
        // One key may drive several features of the same controller, so the search does not stop
        // at the first match.
        if (bound.code == code) {
            bound.feature->setValue(isDown ? bound.value : 0);
        }
    }
}

/// A list of its own, since a listener to the switch of the prompt map may unregister controllers.
std::vector<const AbstractController*> enabledControllersUsing(unsigned code) {
    std::vector<const AbstractController*> controllers;
    for (const auto& [controller, binding] : keyboard().bindings) {
        // Counts as one entry however many features share the key; `setFeatures` then goes through
        // all of them.
        if (controller->enabled && std::ranges::count(binding, code, &BoundKey::code) > 0) {
            controllers.push_back(controller);
        }
    }
    return controllers;
}

void onKeyDown(host::KeyEvent& event) {
    // Done ahead of everything else, so the default action of Escape is stopped even when no
    // listener handles the key.
    if (event.keyCode == host::KEY_ESCAPE) {
        event.preventDefault();
    }
    Key* key = findKey(event.keyCode);
    if (!key) {
        return;
    }
    bool handled = false;
    // `handled` is both the argument that listeners set and the condition that ends the round, so
    // listeners after the one that handled the press are not called.
    press(*key, event.keyCode).dispatchUntil([&handled] { return handled; }, handled);
    if (handled) {
        event.stopPropagation();
        event.preventDefault();
        return;
    }
    for (const AbstractController* controller : enabledControllersUsing(event.keyCode)) {
        // Asked once for each controller. When the answer is true, that controller's features do
        // not get this press.
        if (!ControlManager::onUseKeyboard()) {
            setFeatures(controller, event.keyCode, true);
        }
    }
}

void onKeyUp(const host::KeyEvent& event) {
    if (Key* key = findKey(event.keyCode)) {
        // Without this the next press of the key would be taken for a repeat and go to `hold`.
        key->isDown = false;
    }
    for (const AbstractController* controller : enabledControllersUsing(event.keyCode)) {
        setFeatures(controller, event.keyCode, false);
    }
}

} // namespace

// Starts afresh with the keys but leaves the controllers' bindings alone, unlike `reset`.
void KeyboardControlManager::init(host::Stage& stage) {
    Keyboard& state = keyboard();
    // Drops the listeners of an earlier `init`; otherwise each event would be handled twice, and
    // the second pass would see a key that is already down.
    state.lifetime.end();
    state.keys.clear();
    state.lastKeyCode = 0;
    state.lastKeyDownTime = platform::Clock::now();
    stage.onKeyDown.add(state.lifetime, onKeyDown);
    stage.onKeyUp.add(state.lifetime, onKeyUp);
}

Connection KeyboardControlManager::addPressListener(Lifetime& owner, std::string_view key,
                                                    std::function<void(bool&)> listener, bool doublePress,
                                                    bool holdRepeat) {
    const unsigned code = keyToKeyCode(key);
    // An unknown name gives an empty connection.
    if (code == 0) {
        return {};
    }
    // Creates the record if needed, and with it makes a code of 256 or more audible to `findKey`.
    Key& groups = keyboard().keys[code];
    // `doublePress` takes precedence: with both flags set, `holdRepeat` has no effect.
    if (doublePress) {
        return groups.doublePress.add(owner, std::move(listener));
    }
    return (holdRepeat ? groups.hold : groups.singlePress).add(owner, std::move(listener));
}

void KeyboardControlManager::reset() {
    Keyboard& state = keyboard();
    state.lifetime.end();
    state.keys.clear();
    state.bindings.clear();
    state.lastKeyCode = 0;
    state.lastKeyDownTime.reset();
}

void KeyboardControlManager::clearKeyPresses() {
    // Empties the groups but keeps the records, so a key held at this moment still counts as down,
    // and higher codes stay known.
    for (auto& [code, key] : keyboard().keys) {
        key.singlePress.removeAll();
        key.doublePress.removeAll();
        key.hold.removeAll();
    }
}

void KeyboardControlManager::registerController(AbstractController& controller) {
    // The subscript makes an empty list for a new controller, and `clear` empties that of a known
    // one.
    keyboard().bindings[&controller].clear();
}

void KeyboardControlManager::unregisterController(const AbstractController& controller) {
    keyboard().bindings.erase(&controller);
}

void KeyboardControlManager::clearControllers() {
    keyboard().bindings.clear();
}

void KeyboardControlManager::addKey(ControllerFeature& feature, std::string_view key, double analogueValue) {
    addKeyCode(feature, keyToKeyCode(key), analogueValue);
}

void KeyboardControlManager::addKeyCode(ControllerFeature& feature, unsigned keyCode, double analogueValue) {
    // Tested before the controller is looked up, so a key name without a code is passed over
    // quietly even if the controller is not registered.
    if (keyCode == 0) {
        return;
    }
    const auto binding = keyboard().bindings.find(feature.controller);
    if (binding == keyboard().bindings.end()) {
        throw std::logic_error("[KeyboardControlManager.addKeyCode] The controller is not registered");
    }
    // Leaves an existing record as it is, with its listeners and its `isDown`.
    keyboard().keys.try_emplace(keyCode);
    binding->second.push_back({keyCode, &feature, analogueValue});
}

std::optional<std::string> KeyboardControlManager::getKey(const ControllerFeature& feature) {
    return keyCodeToKey(getKeyCode(feature));
}

unsigned KeyboardControlManager::getKeyCode(const ControllerFeature& feature) {
    const auto binding = keyboard().bindings.find(feature.controller);
    if (binding == keyboard().bindings.end()) {
        return 0;
    }
    // Compares addresses, so it finds the first key added for this very feature and not for
    // another of the same name.
    const auto bound = std::ranges::find(binding->second, &feature, &BoundKey::feature);
    return bound == binding->second.end() ? 0 : bound->code;
}

unsigned KeyboardControlManager::keyToKeyCode(std::string_view key) {
    return host::keyCodeOf(key).value_or(0);
}

std::optional<std::string> KeyboardControlManager::keyCodeToKey(unsigned keyCode) {
    // Digits and letters have their ASCII codes as key codes: 55 gives "7", and 65, which is 'A',
    // gives the lower-case "a".
    if (keyCode >= '0' && keyCode <= '9') {
        return std::string(1, static_cast<char>(keyCode));
    }
    if (keyCode >= 'A' && keyCode <= 'Z') {
        return std::string(1, static_cast<char>(keyCode - 'A' + 'a'));
    }
    const auto keys = host::namedKeys();
    // If several names share a code, the first in the table is given.
    const auto named = std::ranges::find(keys, keyCode, &host::NamedKey::code);
    return named == keys.end() ? std::nullopt : std::optional<std::string>(named->name);
}

} // namespace com::pellbrook::control
