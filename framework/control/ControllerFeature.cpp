/*
 * Tracks a raw value through the frame: writes mark a change, `update` times it, and consuming
 * clears the mark.
 */
#include "framework/control/ControllerFeature.hpp"

#include "framework/control/AbstractController.hpp"

#include <algorithm>

namespace com::pellbrook::control {

double ControllerFeature::value() const {
    // With a threshold of 0.2, a raw 0.6 leaves 0.4 beyond the zone, and 0.4 / 0.8 gives 0.5.
    const double beyond = _value - std::clamp(_value, -threshold, threshold);
    const double rescaled = beyond == 0 ? 0 : beyond / (1 - threshold);
    return reverse ? -rescaled : rescaled;
}

void ControllerFeature::setValue(double raw) {
    _lastValue = _value;
    // The mark stays once set: going to 1 and back to 0 within a frame still counts as a change.
    changed = changed || raw != _value;
    _value = raw;
}

void ControllerFeature::update(double timeDiff, double time) {
    timeSinceChange += timeDiff;
    if (!changed) {
        return;
    }
    // The first change has no previous one, so it can never pass for the second half of a double press.
    if (_hasChangedBefore) {
        // Has to be copied before `timeSinceChange` is zeroed below, as it holds the gap between
        // the two changes.
        timeSincePreviousChange = timeSinceChange;
    }
    _hasChangedBefore = true;
    timeSinceChange = 0;
    timeOfChange = time;
}

void ControllerFeature::consume(bool resetValue) {
    changed = false;
    if (resetValue) {
        _value = 0;
    }
}

bool ControllerFeature::consumeIf(bool condition, bool consumeController) {
    if (condition && consumeController && controller) {
        controller->consumeController();
    } else if (condition) {
        consume();
    }
    return condition;
}

void ControllerFeature::setToBinary(ControllerFeature& other, double limit, bool greaterThan) const {
    // The rescaled value is compared, so `limit` is measured from the edge of the dead zone.
    if (value() != 0) {
        const bool isBeyond = greaterThan ? value() > limit : value() < limit;
        other.setValue(isBeyond ? 1 : 0);
    }
}

} // namespace com::pellbrook::control
