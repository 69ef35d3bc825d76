#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <vector>

namespace platform::services {

enum class AdvertEvent {
    VideoInitialised,
    VideoInitialisationFailed,
    VideoAvailability, ///< with the message "true" or "false"
    VideoFailed,
    VideoOpened,
    VideoStarted,
    VideoEnded,
    VideoClosed,
    VideoDismissed, ///< some networks' word for closed
    VideoRewarded,
    InterstitialInitialised,
    InterstitialInitialisationFailed,
    InterstitialAvailability, ///< with the message "true" or "false"
    InterstitialShown,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialClosed,
};

/// Rewarded videos and interstitials. Every event comes in a later tick.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    /// The ids under which this device is known for testing.
    [[nodiscard]] virtual std::vector<std::string> deviceIds() = 0;
    /// False when the service cannot be reached.
    [[nodiscard]] virtual bool connect() = 0;
    virtual void initVideo(const std::string& appKey, const std::string& deviceId) = 0;
    virtual void initInterstitial(const std::string& appKey, const std::string& deviceId) = 0;
    virtual void showVideo() = 0;
    virtual void showInterstitial() = 0;

    /// The event and its message.
    Signal<AdvertEvent, std::string_view> onEvent;
};

} // namespace platform::services
