/*
 * Runs the clips that announce rounds, rewards and bonuses, each hidden until it is needed.
 * Rewards take turns through a queue and send their coins flying as they start. `delay` ties
 * rewards to bonuses: a reward adds its time when asked for and takes it off when its turn ends,
 * while a bonus starts after whatever has built up. Rewards must therefore be asked for before the
 * bonuses that should follow them.
 */
#include "game/game/hud/Banners.hpp"

#include "game/audio/Sfx.hpp"
#include "game/game/GameHUD.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/hud/WinningsInFlight.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr int ROUND_NUMBER_CHANGE_FRAME = 16;
constexpr Milliseconds ROUND_TIME{3000};

constexpr Milliseconds REWARD_TIME{2000};
constexpr Point REWARD_COINS_START{312, -460};

constexpr Milliseconds BONUS_INTERVAL{900};
constexpr double FIRST_BONUS_Y = -196;
constexpr double BONUS_PITCH = 130;

int coinsOf(int rewardType) {
    return GameData::rewardScores.at(static_cast<std::size_t>(rewardType));
}

} // namespace

Banners::Banners(flan::FlAnPlayer& player, WinningsInFlight& winnings) : _player(player), _winnings(winnings) {
    for (const char* banner : {"round", "reward", "scoreMulti", "scorePlus", "coinMulti", "coinPlus"}) {
        _player.setVisible(false, banner);
        _player.setLooping(flan::Looping::LOOPING_NONE, banner);
    }
    GameHUD::setNum(1, "round.round", _player);
    _player.gotoAndStop(1, "reward.type");
    GameHUD::setNum(1, "reward.coins", _player);
}

void Banners::play(std::string_view path) {
    _player.gotoAndPlay(1, path, true);
    _player.setVisible(true, path);
}

void Banners::showRound(int round) {
    play("round");
    GameHUD::setNum(round - 1, "round.round", _player);
    // The clip opens on the old number and turns it over at frame 16: for round 3 it shows 2, then
    // 3.
    const Callback turnOver = [this, round] { GameHUD::setNum(round, "round.round", _player); };
    _player.addFrameListener(turnOver, ROUND_NUMBER_CHANGE_FRAME, "round");
    _lifetime.after(ROUND_TIME, [this] { _player.setVisible(false, "round"); });
}

// Two calls in a row at a `delay` of 0 bring it to 4000 ms. The first reward starts at once and
// the second waits in the queue until the first one's timer takes 2000 ms off and calls
// `showNextReward`.
void Banners::showReward(int type) {
    _rewardTypes.push_back(type);
    delay += REWARD_TIME;
    if (!_isShowingReward) {
        showNextReward();
    }
}

// Calls itself through the timer until the queue is empty, and that last call hides the clip and
// clears the flag, so that the next `showReward` starts the chain again.
void Banners::showNextReward() {
    _isShowingReward = !_rewardTypes.empty();
    if (!_isShowingReward) {
        _player.setVisible(false, "reward");
        return;
    }
    const int type = _rewardTypes.front();
    _rewardTypes.pop_front();

    play("reward");
    _player.gotoAndStop(type, "reward.type");
    GameHUD::setNum(coinsOf(type), "reward.coins", _player);
    _winnings.sendCoins(coinsOf(type), REWARD_COINS_START);
    playSfx("reward");
    _lifetime.after(REWARD_TIME, [this] {
        delay -= REWARD_TIME;
        showNextReward();
    });
}

// The reward on show has left the queue and its coins are already with `_winnings`, so it is not
// counted here.
int Banners::coinsWaiting() const {
    int coins = 0;
    for (const int type : _rewardTypes) {
        coins += coinsOf(type);
    }
    return coins;
}

void Banners::showBonuses(int scoreMulti, int scorePlus, int coinMulti, int coinPlus) {
    double y = FIRST_BONUS_Y;
    // An amount of 0 or less takes neither time nor a row. With amounts 0, 5, 2, 0 and no delay,
    // the 5 appears at -196 at once and the 2 at -66 after 900 ms.
    const auto queue = [&](const char* path, int amount, Counter& counter) {
        if (amount <= 0) {
            return;
        }
        // `y` is copied because the next bonus moves it on before this runs. `counter` can stay a
        // reference, as it names a static member of `GameData`. The counter rises when the banner
        // appears, not when it is queued.
        _lifetime.after(delay, [this, path, amount, y, &counter] {
            _player.setOverridePosition(std::make_shared<Point>(Point{0, y}), path);
            play(path);
            counter += amount;
            playSfx("bonusaward");
        });
        delay += BONUS_INTERVAL;
        y += BONUS_PITCH;
    };
    queue("scoreMulti", scoreMulti, GameData::bonusScore);
    queue("scorePlus", scorePlus, GameData::bonusScore);
    queue("coinMulti", coinMulti, GameData::bonusCoins);
    queue("coinPlus", coinPlus, GameData::bonusCoins);
}

} // namespace com::marrowjet::haf
