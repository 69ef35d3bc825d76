#pragma once

#include "framework/Prelude.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::host {
class Stage;
}

namespace com::pellbrook::control {

class AbstractController;
class ControllerFeature;

/// Calls listeners for single presses, double presses and held keys, and drives the features bound to keys.
/// Keys are named in either case: "F6", "escape", "a", "7".
class KeyboardControlManager {
public:
    /// Forgets all press listeners.
    static void init(host::Stage& stage);
    /// Lets go of the stage and forgets everything registered: as at launch, before `init`.
    static void reset();

    /// A listener that returns true keeps the key from everything after it; it may also return nothing.
    /// A name without a code registers nothing.
    template <typename Listener>
    static Connection registerKeyPress(Lifetime& owner, std::string_view key, Listener listener,
                                       bool doublePress = false, bool holdRepeat = false) {
        const auto call = [listener = std::move(listener)](bool& handled) {
            if constexpr (std::is_void_v<std::invoke_result_t<Listener>>) {
                listener();
            } else {
                handled = listener();
            }
        };
        return addPressListener(owner, key, call, doublePress, holdRepeat);
    }
    static void unregisterKeyPress(const Connection& registration) { registration.cancel(); }
    static void clearKeyPresses();

    /// Registering again drops the controller's keys.
    static void registerController(AbstractController& controller);
    static void unregisterController(const AbstractController& controller);
    static void clearControllers();

    /// The feature takes `analogueValue` while the key is down. Raises an error unless its controller is registered.
    static void addKey(ControllerFeature& feature, std::string_view key, double analogueValue = 1);
    static void addKeyCode(ControllerFeature& feature, unsigned keyCode, double analogueValue = 1);
    /// The first key bound to the feature: none, or the code 0, when there is none.
    [[nodiscard]] static std::optional<std::string> getKey(const ControllerFeature& feature);
    [[nodiscard]] static unsigned getKeyCode(const ControllerFeature& feature);

    /// 0 for a name that has no code.
    [[nodiscard]] static unsigned keyToKeyCode(std::string_view key);
    [[nodiscard]] static std::optional<std::string> keyCodeToKey(unsigned keyCode);

private:
    static Connection addPressListener(Lifetime& owner, std::string_view key, std::function<void(bool&)> listener,
                                       bool doublePress, bool holdRepeat);
};

} // namespace com::pellbrook::control
