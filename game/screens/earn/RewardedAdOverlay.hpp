#pragma once

#include "game/Prelude.hpp"

#include <string>

namespace com::marrowjet::haf {

/// The game's adverts: rewarded videos, which pay coins, and interstitials. It draws nothing itself.
/// The game is silent while one plays.
class RewardedAdOverlay {
public:
    RewardedAdOverlay() = delete;

    /// Without an advert service, or when it cannot be reached, no advert is ever ready. What the service told before
    /// is forgotten.
    static void init(const std::string& appKey);
    /// Asks again for each kind that is not ready.
    static void refresh();
    static void clearSignals();

    /// False when there is none to show.
    static bool showRewardedVideo();
    static bool showInterstitial();

    static inline bool isRewardedVideoReady = false;
    static inline bool isInterstitialReady = false;

    /// The coins have been paid and saved. Comes at most once for each video.
    static inline Signal<> onReward;
    static inline Signal<> onError;
    static inline Signal<> onClose;
};

} // namespace com::marrowjet::haf
