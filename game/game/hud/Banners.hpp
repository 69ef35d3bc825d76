#pragma once

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/Prelude.hpp"

#include <deque>

namespace com::marrowjet::haf {

class WinningsInFlight;

/// The HUD's announcements: a new round, rewards and the bonuses at a round's end.
class Banners {
public:
    Banners(flan::FlAnPlayer& player, WinningsInFlight& winnings);

    void showRound(int round);
    void showReward(int type);
    void showBonuses(int scoreMulti, int scorePlus, int coinMulti, int coinPlus);

    /// What the rewards still waiting for their turn will pay.
    [[nodiscard]] int coinsWaiting() const;

    /// How long a further banner would have to wait.
    Milliseconds delay{0};

private:
    void play(std::string_view path);
    void showNextReward();

    flan::FlAnPlayer& _player;
    WinningsInFlight& _winnings;
    std::deque<int> _rewardTypes;
    bool _isShowingReward = false;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
