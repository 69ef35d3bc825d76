/*
 * Receives coins through the device's push service and can post a notification back to the same
 * device. `init` adopts the service and connects its signals; until then `sendSelfNotification`
 * does nothing. The token signal fills `userID`, which addresses posted messages, and both
 * notification signals lead to `countCoins`, which adds to the static `GameData::freeCoinCount`.
 */
#include "game/HaFPushNotifications.hpp"

#include "game/BuildSettings.hpp"
#include "game/game/data/GameData.hpp"
#include "platform/services/Services.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace com::marrowjet::haf {
namespace {

constexpr const char* FREE_COINS = "free_coins";

// The whole text must be a number, or the result is 0: "5" gives 5, "2.9" gives 2 and "5 coins"
// gives 0.
int toInteger(std::string_view text) {
    double number = 0;
    const bool isWhole = std::from_chars(text.begin(), text.end(), number).ptr == text.end();
    // Clamping comes before the cast, because casting a double outside the range of int is
    // undefined. `from_chars` also accepts "inf" and "nan", hence the finite test.
    return isWhole && std::isfinite(number) ? static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX)) : 0;
}

void countCoins(const services::PushService::Payload& payload) {
    if (const auto found = payload.find(FREE_COINS); found != payload.end()) {
        GameData::freeCoinCount += toInteger(found->second);
    }
}

} // namespace

void HaFPushNotifications::init() {
    const auto& service = services::Services::push;
    // A second call stops here once a service is held. Otherwise the handlers would be connected
    // twice and each payload's coins counted twice.
    if (_service || !service || !service->areNotificationsAvailable()) {
        return;
    }
    _service = service;
    _service->init(settings::PUSH_APPLICATION_ID, settings::PUSH_SENDER_NUMBER);
    _service->onTokenRegistered.add(_lifetime, [this](const std::string& token) {
        userID = token;
        isRegistered = true;
    });
    _service->onForegroundNotification.add(_lifetime, countCoins);
    _service->onResumedFromNotification.add(_lifetime, countCoins);
    _service->onTokenRegistrationFailed.add(_lifetime, [] { trace("[HaFPushNotifications.init] Not registered"); });
    _service->onPostSucceeded.add(_lifetime, [] { trace("[HaFPushNotifications.sendSelfNotification] Posted"); });
    _service->onPostFailed.add(_lifetime, [] { trace("[HaFPushNotifications.sendSelfNotification] Failed"); });
}

void HaFPushNotifications::sendSelfNotification(const std::string& title, const std::string& message,
                                                int secondsFromNow, int freeCoins) {
    if (_service) {
        const std::string sendAfter = sendTimeText(std::time(nullptr) + secondsFromNow);
        // The coins travel under the key that `countCoins` reads.
        _service->post(
            services::PushService::Message{userID.value_or(""), title, message, sendAfter, {{FREE_COINS, freeCoins}}}
                .toJson());
    }
}

std::string HaFPushNotifications::sendTimeText(std::time_t time) {
    std::array<char, 48> text{};
    // `strftime` returns the length written, so the string ends there and not at the array's 48
    // characters.
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S GMT%z", std::localtime(&time))};
}

} // namespace com::marrowjet::haf
