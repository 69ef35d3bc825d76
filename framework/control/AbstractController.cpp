/*
 * Passes the end of the frame, consumption and queries on to a list of pointers to the subclass's
 * features.
 */
#include "framework/control/AbstractController.hpp"

#include "framework/control/GameInputControlManager.hpp"
#include "framework/control/KeyboardControlManager.hpp"

#include <algorithm>

namespace com::pellbrook::control {

AbstractController::~AbstractController() {
    KeyboardControlManager::unregisterController(*this);
    GameInputControlManager::forgetController(*this);
}

void AbstractController::setFeatures(std::initializer_list<NamedFeature> features) {
    _features.clear();
    for (const auto& [name, feature] : features) {
        feature.name = name;
        feature.controller = this;
        _features.push_back(&feature);
    }
}

void AbstractController::reset(double timeDiff, double time) {
    for (ControllerFeature* feature : _features) {
        // `update` reads `changed`, so it has to come before the clearing.
        feature->update(timeDiff, time);
        used = used || feature->changed;
        feature->changed = false;
        if (!enabled) {
            // Runs after the clearing, so a feature held at 1 is marked as changed again and shows
            // as just off in the next frame.
            feature->reset();
        }
    }
}

void AbstractController::consumeController() {
    for (ControllerFeature* feature : _features) {
        feature->consume();
    }
}

bool AbstractController::noOtherFeatures(const ControllerFeature& feature, double timeout) const {
    return std::ranges::all_of(_features, [&](const ControllerFeature* other) {
        // Features that are not buttons are passed over, and a wait equal to `timeout` is still
        // too short.
        return other == &feature || !other->button || (!other->on() && other->timeSinceChange > timeout);
    });
}

} // namespace com::pellbrook::control
