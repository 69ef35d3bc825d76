#pragma once

#include "framework/Prelude.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::host {
class Stage;
}

namespace com::pellbrook::control {

class AbstractController;
class ControllerFeature;

/// Connects gamepads to controllers: the pad in a slot drives the features of the controller registered there.
/// Where the platform has no gamepads, nothing is ever bound.
class GameInputControlManager {
public:
    static constexpr std::string_view TYPE_GENERIC = "genericGamepad";
    static constexpr std::string_view TYPE_XBOX360 = "xbox360";
    static constexpr std::string_view TYPE_PS3 = "ps3";
    static constexpr std::string_view TYPE_PS4 = "ps4";

    static void init(host::Stage& stage);
    /// Lets go of the stage and forgets everything registered: as at launch, before `init`.
    static void reset();
    [[nodiscard]] static bool areDevicesFound();

    /// Replaces whatever the slot held, and takes the first pad that no other controller has.
    static void registerController(AbstractController& controller, int slot = 0);
    /// Frees the controller's pad and takes no more controls for it; those it has go on working in its slot.
    static void unregisterController(const AbstractController& controller);
    /// Also empties its slot: for a controller that is being destroyed.
    static void forgetController(const AbstractController& controller);
    static void clearControllers();
    /// The id of the pad assigned to a registered controller.
    [[nodiscard]] static std::optional<int> deviceOf(const AbstractController& controller);

    /// The names of the controls are listed at `host::Gamepads`. Does nothing unless the controller is registered.
    static void addControl(ControllerFeature& feature, const std::string& control);
    /// The first control bound to the feature.
    [[nodiscard]] static std::optional<std::string> getControl(const ControllerFeature& feature);

    /// When set, a change for which it answers false is ignored.
    static inline std::function<bool(const std::string& action, double value, int slot)> sanityCheck;
};

} // namespace com::pellbrook::control
