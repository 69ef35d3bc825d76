#pragma once

#include "game/Prelude.hpp"
#include "platform/services/DeviceServices.hpp"

#include <ctime>
#include <optional>

namespace com::marrowjet::haf {

/// Counts the coins that push notifications announce, and can schedule one to this device.
/// The store build does not make one.
class HaFPushNotifications {
public:
    /// Does nothing on a device without notifications.
    void init();
    /// Does nothing before `init` has reached the service.
    void sendSelfNotification(const std::string& title, const std::string& message, int secondsFromNow,
                              int freeCoins = 0);

    /// As the service wants it: "2026-01-01 00:00:30 GMT+0100", in local time.
    [[nodiscard]] static std::string sendTimeText(std::time_t time);

    /// The token that the service gave this device.
    std::optional<std::string> userID;
    bool isRegistered = false;

private:
    std::shared_ptr<services::PushService> _service;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
