/*
 * Declares an interface whose requests return nothing and whose outcomes arrive through signals,
 * so a listener has to be added before the answer is dispatched. Loading, unlocking and submitting
 * have a signal each for success and failure, while the two pages only report that they were
 * dismissed.
 */
#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <vector>

namespace platform::services {

struct AchievementRecord {
    enum class State { Unlocked, Revealed, Hidden };
    enum class Type { Standard, Incremental };

    std::string id;
    State state = State::Revealed;
    Type type = Type::Standard;
    // Both counts stay 0 in a record filled with just an id and a state.
    int currentSteps = 0;
    int totalSteps = 0;
};

/// Sign-in, achievements and leaderboards. Every answer comes in a later tick.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual void signIn() = 0;
    virtual void loadAchievements() = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void showAchievements() = 0;
    virtual void submitScore(const std::string& board, int score) = 0;
    virtual void showLeaderboard(const std::string& board) = 0;

    Signal<> onSignInSucceeded;
    /// The reason and an error id.
    Signal<const std::string&, int> onSignInFailed;
    Signal<> onSignedOut;

    Signal<const std::vector<AchievementRecord>&> onLoadSucceeded;
    Signal<> onLoadFailed;
    /// The achievement's id.
    Signal<const std::string&> onUnlockSucceeded;
    Signal<const std::string&> onUnlockFailed;
    Signal<> onAchievementsDismissed;

    // Neither answer names its board, so overlapping submissions cannot be told apart by it.
    Signal<> onSubmitSucceeded;
    Signal<> onSubmitFailed;
    Signal<> onLeaderboardDismissed;
};

} // namespace platform::services
