#pragma once

#include "framework/control/ControllerFeature.hpp"

#include <initializer_list>
#include <vector>

namespace com::pellbrook::control {

/// The base of a game's set of input features, which are members of the subclass.
///
/// In each frame, input writes the values, the game reads and consumes them, and `reset` ends the frame.
class AbstractController {
public:
    AbstractController() = default;
    AbstractController(const AbstractController&) = delete;
    AbstractController& operator=(const AbstractController&) = delete;
    /// Takes the controller out of the input managers.
    virtual ~AbstractController();

    /// Ends the frame: times the changes and clears them. A disabled controller's features return to 0.
    void reset(double timeDiff, double time);
    void consumeController();
    /// True when every other button is off and has been for more than `timeout`.
    [[nodiscard]] bool noOtherFeatures(const ControllerFeature& feature, double timeout = 0.1) const;

    int gamepadID = 0;
    bool enabled = true;
    /// True once any feature has changed.
    bool used = false;

protected:
    struct NamedFeature {
        std::string name;
        ControllerFeature& feature;
    };

    /// `setFeatures({{"jump", jump}, {"duck", duck}})`
    void setFeatures(std::initializer_list<NamedFeature> features);

private:
    std::vector<ControllerFeature*> _features;
};

} // namespace com::pellbrook::control
