/*
 * Stands in for an advert network by queueing fixed sequences of events, some at once and some
 * when the view calls back.
 */
#include "platform/services/HouseAdverts.hpp"

namespace platform::services {

using enum AdvertEvent;

void HouseAdverts::initVideo(const std::string& /*appKey*/, const std::string& /*deviceId*/) {
    // The trailing call runs the sender now. Both events carry "true", which is the answer for
    // availability.
    sender({VideoInitialised, VideoAvailability}, "true")();
}

void HouseAdverts::initInterstitial(const std::string& /*appKey*/, const std::string& /*deviceId*/) {
    sender({InterstitialInitialised, InterstitialAvailability}, "true")();
}

void HouseAdverts::showVideo() {
    sender({VideoOpened, VideoStarted})();
    // The reward hangs on the watched callback, so a video closed early sends VideoClosed without
    // it.
    _views->showAdvert(true, sender({VideoRewarded, VideoEnded}), sender({VideoClosed}));
}

void HouseAdverts::showInterstitial() {
    sender({InterstitialShown})();
    _views->showAdvert(false, sender({}), sender({InterstitialClosed}));
}

Callback HouseAdverts::sender(std::vector<AdvertEvent> events, std::string message) {
    return _lifetime.guard([this, events = std::move(events), message = std::move(message)] {
        for (const AdvertEvent event : events) {
            _lifetime.after(Milliseconds{0}, [this, event, message] { onEvent.dispatch(event, message); });
        }
    });
}

} // namespace platform::services
