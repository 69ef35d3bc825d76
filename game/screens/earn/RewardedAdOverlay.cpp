/*
 * Passes requests to the advert service and turns its events into readiness flags, rewards and
 * signals. `init()` connects and starts listening, `refresh()` asks for adverts, and availability
 * events raise the flags that the show methods check. Showing one mutes the game, and the events
 * that end it or report its failure restore the sound.
 */
#include "game/screens/earn/RewardedAdOverlay.hpp"

#include "framework/audio/Audio.hpp"
#include "game/Analytics.hpp"
#include "game/game/data/GameData.hpp"
#include "platform/services/Services.hpp"

#include <utility>

namespace com::marrowjet::haf {
namespace {

using audio::Audio;
using services::AdvertEvent;

/// The advert service, once it has been reached.
struct Mediation {
    // Set only once connected. While it is null, `refresh()` does nothing and `show()` returns
    // false.
    std::shared_ptr<services::AdvertService> service;
    std::string appKey;
    std::string deviceID;
    // Whether the current video has been paid for. A video that opens or starts clears it.
    bool isRewardPaid = false;
    // Holds the event listener. `init()` ends it first, so that calling it again does not leave
    // two listeners paying twice.
    Lifetime lifetime;
};

Mediation mediation;

void payReward() {
    // Tests and marks in one step: a second reward event for the same video finds true and pays
    // nothing.
    if (std::exchange(mediation.isRewardPaid, true)) {
        return;
    }
    GameData::overallCoins += GameData::videoAdReward;
    GameData::adsWatched += 1;
    // Saved before the signal goes out, so listeners find the coins already counted and stored.
    GameData::save();
    Audio::setMasterVolume(1);
    RewardedAdOverlay::onReward.dispatch();
}

void onEvent(AdvertEvent event, std::string_view message) {
    using enum AdvertEvent;
    switch (event) {
    case VideoAvailability:
        // The message carries the new state as text, and anything but exactly "true" means not
        // ready.
        RewardedAdOverlay::isRewardedVideoReady = message == "true";
        break;
    case InterstitialAvailability:
        RewardedAdOverlay::isInterstitialReady = message == "true";
        break;
    case VideoOpened:
    case VideoStarted:
        mediation.isRewardPaid = false;
        break;
    case VideoRewarded:
        payReward();
        break;
    case VideoInitialisationFailed:
    case VideoEnded:
    case InterstitialClicked:
        Audio::setMasterVolume(1);
        break;
    case VideoFailed:
    case InterstitialShowFailed:
        Audio::setMasterVolume(1);
        // Failure after a successful `show()` is reported here, as the advert had only been
        // requested by then.
        RewardedAdOverlay::onError.dispatch();
        break;
    case VideoClosed:
    case VideoDismissed:
    case InterstitialClosed:
        RewardedAdOverlay::onClose.dispatch();
        Audio::setMasterVolume(1);
        break;
    case VideoInitialised:
    case InterstitialInitialised:
    case InterstitialInitialisationFailed:
    case InterstitialShown:
        break;
    }
}

// Shared by both kinds of advert, which differ in the service method passed in. True means that
// the advert was requested, not that it has played. When it returns false, the sound is untouched.
bool show(bool isReady, const std::string& screenName, void (services::AdvertService::*request)()) {
    if (!mediation.service || !isReady) {
        return false;
    }
    Audio::setMasterVolume(0);
    trackScreen(screenName);
    (*mediation.service.*request)();
    return true;
}

} // namespace

void RewardedAdOverlay::init(const std::string& appKey) {
    mediation.lifetime.end();
    mediation.service = nullptr;
    mediation.appKey = appKey;
    mediation.deviceID.clear();
    mediation.isRewardPaid = false;
    // Everything is reset before the service is looked for, so the early return leaves no advert
    // marked ready.
    isRewardedVideoReady = isInterstitialReady = false;

    const auto& service = services::Services::adverts;
    if (!service) {
        return;
    }
    const std::vector<std::string> deviceIDs = service->deviceIds();
    mediation.deviceID = deviceIDs.empty() ? "" : deviceIDs.front();
    if (service->connect()) {
        mediation.service = service;
        // Listens before `refresh()` asks for adverts, so that no answer is missed.
        service->onEvent.add(mediation.lifetime, onEvent);
        refresh();
    }
}

void RewardedAdOverlay::refresh() {
    if (mediation.service && !isInterstitialReady) {
        mediation.service->initInterstitial(mediation.appKey, mediation.deviceID);
    }
    if (mediation.service && !isRewardedVideoReady) {
        mediation.service->initVideo(mediation.appKey, mediation.deviceID);
    }
}

void RewardedAdOverlay::clearSignals() {
    // The signals are static and outlast any screen, so this removes every listener, whoever added
    // it.
    onReward.removeAll();
    onError.removeAll();
    onClose.removeAll();
}

bool RewardedAdOverlay::showRewardedVideo() {
    return show(isRewardedVideoReady, "VideoAdScreen", &services::AdvertService::showVideo);
}

bool RewardedAdOverlay::showInterstitial() {
    return show(isInterstitialReady, "InterstitialAdScreen", &services::AdvertService::showInterstitial);
}

} // namespace com::marrowjet::haf
