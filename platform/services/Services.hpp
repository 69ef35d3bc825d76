#pragma once

#include "platform/services/AdvertService.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/GamesService.hpp"

namespace platform::services {

/// The outside services that this machine has, installed before the game starts. Null means not supported.
struct Services {
    static inline std::shared_ptr<GamesService> games;
    static inline std::shared_ptr<AdvertService> adverts;
    static inline std::shared_ptr<ShareSheet> shareSheet;
    static inline std::shared_ptr<CameraRoll> cameraRoll;
    static inline std::shared_ptr<RatePrompt> ratePrompt;
    static inline std::shared_ptr<PushService> push;
    /// Where analytics hits go; empty for nowhere.
    static inline std::string analyticsEndpoint;
};

} // namespace platform::services
