#pragma once

#include <limits>
#include <optional>
#include <string>

namespace com::pellbrook::control {

class AbstractController;

/// One thing that the player can do, such as "jump": an analogue value with a dead zone that knows when it changed.
/// Times are in whatever unit the controller is stepped with.
class ControllerFeature {
public:
    explicit ControllerFeature(bool isButton = true) : button(isButton) {}

    /// 0 inside the dead zone, and rescaled outside it so that it still reaches 1.
    [[nodiscard]] double value() const;
    void setValue(double raw);
    /// The raw value before the last write.
    [[nodiscard]] double lastValue() const { return _lastValue; }

    [[nodiscard]] bool on() const { return value() > threshold; }
    [[nodiscard]] bool justOn() const { return changed && on(); }
    [[nodiscard]] bool justOff() const { return changed && !on(); }

    void update(double timeDiff, double time);
    void reset() { setValue(0); }

    /// Marks the change as handled; with `resetValue` the value also becomes 0, unnoticed.
    void consume(bool resetValue = false);
    /// When just on (or off): consumes the whole controller or only this feature, and answers true.
    bool consumeJustOn(bool consumeController = true) { return consumeIf(justOn(), consumeController); }
    bool consumeJustOff(bool consumeController = true) { return consumeIf(justOff(), consumeController); }

    /// Makes `other` 1 or 0 as this value is beyond `limit` or not. Leaves it alone while this value is 0.
    void setToBinary(ControllerFeature& other, double limit, bool greaterThan) const;

    std::string name;
    AbstractController* controller = nullptr;
    /// The control that stands for this feature on a remote.
    std::optional<std::string> simpleType;
    bool button;
    /// The dead zone.
    double threshold = 0.2;
    bool reverse = false;

    bool changed = false;
    double timeSinceChange = 0;
    double timeSincePreviousChange = std::numeric_limits<double>::max();
    double timeOfChange = 0;

private:
    bool consumeIf(bool condition, bool consumeController);

    double _value = 0;
    double _lastValue = 0;
    bool _hasChangedBefore = false;
};

} // namespace com::pellbrook::control
