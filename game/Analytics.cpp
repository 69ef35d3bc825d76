/*
 * Forwards hits to the one tracker held in HaFConfig, which is looked up anew on each call, so
 * hits made before the start-up has created it are dropped, not queued.
 */
#include "game/Analytics.hpp"

#include "game/HaFConfig.hpp"
#include "platform/services/Tracker.hpp"

namespace com::marrowjet::haf {

void trackScreen(const std::string& name) {
    if (HaFConfig::tracker) {
        HaFConfig::tracker->screenView(name);
    }
}

void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                std::optional<int> value) {
    if (HaFConfig::tracker) {
        HaFConfig::tracker->event(category, action, label, value);
    }
}

void trackDimension(int index, int value) {
    if (HaFConfig::tracker) {
        // The tracker takes dimensions as text.
        HaFConfig::tracker->setDimension(index, std::to_string(value));
    }
}

} // namespace com::marrowjet::haf
