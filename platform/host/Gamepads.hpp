#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform::host {

/// One connected pad.
struct Gamepad {
    /// Never used again for another pad.
    int id = 0;
    /// "linux/" and one of "genericGamepad", "xbox360", "ps3", "ps4".
    std::string type;
};

/// The connected pads. A pad's slot is its index in `devices`.
///
/// Buttons are 0 or 1: "action_down", "action_right", "action_left", "action_up", "dpad_up", "dpad_down",
/// "dpad_left", "dpad_right", "lb", "rb", "select", "start", "menu", "stick_left_press", "stick_right_press".
/// Triggers run from 0 to 1: "lt", "rt". Sticks run from -1 to 1: "stick_left_x", "stick_left_y", "stick_right_x",
/// "stick_right_y".
class Gamepads {
public:
    [[nodiscard]] const std::vector<Gamepad>& devices() const { return _devices; }

    bool isSupported = false;
    Signal<const Gamepad&> onAdded;
    Signal<const Gamepad&> onRemoved;
    /// Control name, value, slot.
    Signal<std::string_view, double, int> onControl;

    // For hosts.
    void add(const Gamepad& pad);
    void remove(int id);
    void change(int id, std::string_view control, double value);

private:
    std::vector<Gamepad> _devices;
};

/// Reports pad controls as the named actions that are bound to them.
class ActionBinder {
public:
    explicit ActionBinder(Gamepads& gamepads);

    void addBinding(std::string action, std::string control, int slot);

    /// Action name, value, slot. With several controls on one action, the one moved furthest gives the value.
    Signal<const std::string&, double, int> onChange;

private:
    struct Binding {
        std::string action;
        std::string control;
        int slot = 0;
        double value = 0;
    };

    void onControl(std::string_view control, double value, int slot);
    [[nodiscard]] double valueOf(std::string_view action, int slot) const;

    std::vector<Binding> _bindings;
    Lifetime _lifetime;
};

} // namespace platform::host
