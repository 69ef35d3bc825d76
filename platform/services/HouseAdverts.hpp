#pragma once

#include "platform/services/AdvertService.hpp"
#include "platform/services/ServiceViews.hpp"

namespace platform::services {

/// Adverts without a network: a short card of our own, with the events that a real advert would send.
class HouseAdverts : public AdvertService {
public:
    explicit HouseAdverts(std::shared_ptr<ServiceViews> views) : _views(std::move(views)) {}

    [[nodiscard]] std::vector<std::string> deviceIds() override { return {"desktop"}; }
    [[nodiscard]] bool connect() override { return true; }
    void initVideo(const std::string& appKey, const std::string& deviceId) override;
    void initInterstitial(const std::string& appKey, const std::string& deviceId) override;
    void showVideo() override;
    void showInterstitial() override;

private:
    /// A callback that sends these events, in order, in the next tick.
    [[nodiscard]] Callback sender(std::vector<AdvertEvent> events, std::string message = {});

    std::shared_ptr<ServiceViews> _views;
    Lifetime _lifetime;
};

} // namespace platform::services
