#include "game/Analytics.hpp"

namespace com::marrowjet::haf {

void trackScreen(const std::string& name) {
    trace("[Analytics.trackScreen]", name);
}

void trackEvent(const std::string& category, const std::string& action, const std::string& label, std::optional<int>) {
    trace("[Analytics.trackEvent]", category, action, label);
}

} // namespace com::marrowjet::haf
