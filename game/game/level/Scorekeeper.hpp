#pragma once

#include "game/game/level/Bonuses.hpp"
#include "game/game/level/FieldStock.hpp"

namespace com::marrowjet::haf {

class GameHUD;

/// Lets the zones take effect, and turns what they and the dinosaurs catch into points, coins, rewards and sounds.
/// The totals are in `GameData`. The level decides when each step comes.
class Scorekeeper {
public:
    /// `level` is the display object whose position leads from the world to the HUD.
    Scorekeeper(const gpu::DisplayObject& level, GameHUD& hud, GamePhysics& physicsWorld, TargetZones& zones,
                FieldStock& field);

    // The three steps after a throw.
    void applyGoodZone();
    void applyBadZone();
    void rewardEatenEggs();

    /// Counts the round as complete, pays the bonuses of its dinosaurs and adds it to the run's totals.
    void closeRound(const std::vector<Bonuses>& dinosaurs);

private:
    void onCoinScored(CoinPhysObj& coin);
    void onBallScored(BallPhysObj& egg);
    void onDinoScored(DinoPhysObj& dinosaur);
    void sendScore(const AbstractPhysObj& object, int score);
    void showReward(std::optional<int> type);

    const gpu::DisplayObject& _level;
    GameHUD& _gameHUD;
    GamePhysics& _physics;
    TargetArea& _targetGood;
    TargetArea& _targetBad;
    FieldStock& _field;
    int _scoreSoundCount = 1;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
