#pragma once

#include "platform/core/Lifetime.hpp"

#include <optional>
#include <set>
#include <string>

namespace platform::services {

/// The pages of the services that live on this device. The game draws them, so that they look like the rest of it.
/// While one is open, nothing beneath it takes input.
class ServiceViews {
public:
    virtual ~ServiceViews() = default;

    virtual void showAchievements(const std::set<std::string>& unlockedIds, Callback onDismissed) = 0;
    /// Best first. `latest` is the score submitted last since the game was started.
    virtual void showLeaderboard(const std::vector<int>& scores, std::optional<int> latest, Callback onDismissed) = 0;
    /// A passing notice that takes no input.
    virtual void announceAchievement(const std::string& id) = 0;
    /// The player may close it early, and `onWatched` then never comes.
    virtual void showAdvert(bool isRewarded, Callback onWatched, Callback onClosed) = 0;
};

} // namespace platform::services
