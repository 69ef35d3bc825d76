/*
 * Keeps the list of connected pads and turns the movement of their controls into values of named
 * actions. A report comes in by pad id, leaves `change` with the pad's slot, and reaches
 * ActionBinder, which stores it in the matching bindings. Slots are positions in the list, so
 * removing a pad moves those behind it down by one.
 */
#include "platform/host/Gamepads.hpp"

#include <algorithm>
#include <cmath>

namespace platform::host {
namespace {

auto findPad(std::vector<Gamepad>& pads, int id) {
    return std::find_if(pads.begin(), pads.end(), [id](const Gamepad& pad) { return pad.id == id; });
}

} // namespace

void Gamepads::add(const Gamepad& pad) {
    _devices.push_back(pad);
    onAdded.dispatch(pad);
}

void Gamepads::remove(int id) {
    if (const auto found = findPad(_devices, id); found != _devices.end()) {
        // Copied because the erase ends the element, while listeners hear of the pad once it has
        // left the list.
        const Gamepad pad = *found;
        _devices.erase(found);
        onRemoved.dispatch(pad);
    }
}

void Gamepads::change(int id, std::string_view control, double value) {
    if (const auto found = findPad(_devices, id); found != _devices.end()) {
        onControl.dispatch(control, value, static_cast<int>(found - _devices.begin()));
    }
}

ActionBinder::ActionBinder(Gamepads& gamepads) {
    gamepads.onControl.add(
        _lifetime, [this](std::string_view control, double value, int slot) { onControl(control, value, slot); });
}

void ActionBinder::addBinding(std::string action, std::string control, int slot) {
    _bindings.push_back({std::move(action), std::move(control), slot});
}

void ActionBinder::onControl(std::string_view control, double value, int slot) {
    // A listener of onChange may destroy this binder, so the token is checked before `_bindings`
    // is read again.
    const auto alive = _lifetime.token();
    // By index and with a copy of the name: a listener may add bindings.
    for (std::size_t i = 0; !alive.expired() && i < _bindings.size(); ++i) {
        if (_bindings[i].control != control || _bindings[i].slot != slot) {
            continue;
        }
        const std::string action = _bindings[i].action;
        // Read before the new value is stored. With 0.8 and 0.3 on one action, moving the second
        // control to 0.5 leaves the action at 0.8, and nothing is dispatched.
        const double before = valueOf(action, slot);
        _bindings[i].value = value;
        if (const double now = valueOf(action, slot); now != before) {
            onChange.dispatch(action, now, slot);
        }
    }
}

double ActionBinder::valueOf(std::string_view action, int slot) const {
    // Compared by magnitude but returned with its sign: -0.9 and 0.4 give -0.9. Between equal
    // magnitudes the earlier binding wins.
    double furthest = 0;
    for (const Binding& binding : _bindings) {
        if (binding.action == action && binding.slot == slot && std::abs(binding.value) > std::abs(furthest)) {
            furthest = binding.value;
        }
    }
    return furthest;
}

} // namespace platform::host
