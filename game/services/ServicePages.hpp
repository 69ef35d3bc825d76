#pragma once

/// The full pages of the services on this device. Each holds the input until it closes.

#include "game/services/ServiceView.hpp"

#include <set>

namespace com::marrowjet::haf {

/// The nine badges, earned or not. A tap anywhere closes it.
class AchievementsView : public ServiceView {
public:
    AchievementsView(std::set<std::string> unlockedIds, Callback onCloseCallback);

    /// How many badges show as earned.
    [[nodiscard]] int numEarned() const { return _numEarned; }

private:
    int _numEarned = 0;
};

/// The best scores, with the latest marked. A tap anywhere closes it.
class LeaderboardView : public ServiceView {
public:
    LeaderboardView(std::vector<int> scores, std::optional<int> latest, Callback onCloseCallback);

    [[nodiscard]] const std::vector<int>& scores() const { return _scores; }

private:
    void fill(std::optional<int> latest);

    std::vector<int> _scores;
};

/// A house card that closes by itself when its bar has filled, or early by its cross.
class AdvertView : public ServiceView {
public:
    /// The cards take turns by `serial`.
    AdvertView(int serial, bool isRewarded, Callback onWatched, Callback onCloseCallback);

private:
    void runBar(Seconds time);

    Signal<> _onWatched;
    double _progress = 0;
};

} // namespace com::marrowjet::haf
