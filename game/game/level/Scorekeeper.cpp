/*
 * Applies the two target zones after a throw and turns their callbacks into score, coins, sounds
 * and rewards. The zones' effect() calls report each catch through the handlers added in the
 * constructor and leave counts behind, which later steps read. The steps therefore depend on their
 * order: good zone, bad zone, eaten eggs. Points reach GameData::roundScore through a callback
 * given to the HUD, and closeRound moves the round's counters into the game's totals.
 */
#include "game/game/level/Scorekeeper.hpp"

#include "game/audio/Sfx.hpp"
#include "game/game/GameHUD.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/level/Rewards.hpp"

#include <algorithm>

namespace com::marrowjet::haf {
namespace {

constexpr Point SCORE_LIFT{0, -30};
constexpr int RATTLE_FRAMES = 50;

constexpr int HIGHEST_SCORE_SOUND = 6;
constexpr Milliseconds BABY_SOUND_DELAY{300};
constexpr Milliseconds EATEN_EGG_SOUND_DELAY{600};

// Points arrive only when the HUD calls this. A call that comes after closeRound counts towards
// the following round.
void onScoreFinished(int score) {
    GameData::roundScore += score;
}

} // namespace

Scorekeeper::Scorekeeper(const gpu::DisplayObject& level, GameHUD& hud, GamePhysics& physicsWorld, TargetZones& zones,
                         FieldStock& field)
    : _level(level),
      _gameHUD(hud),
      _physics(physicsWorld),
      _targetGood(*zones.good),
      _targetBad(*zones.bad),
      _field(field) {
    _physics.onCoinScore.add(_lifetime, [this](CoinPhysObj& coin) { onCoinScored(coin); });
    _targetGood.onCoinScored.add(_lifetime, [this](CoinPhysObj& coin) { onCoinScored(coin); });
    _targetGood.onBallScored.add(_lifetime, [this](BallPhysObj& egg) { onBallScored(egg); });
    _targetGood.onDinoScored.add(_lifetime, [this](DinoPhysObj& dinosaur) { onDinoScored(dinosaur); });
    _targetBad.onCoinDestroyed.add(_lifetime, [this](CoinPhysObj& coin) { _field.remove(coin); });
    _targetBad.onBallDestroyed.add(_lifetime, [this](BallPhysObj& egg) { _field.remove(egg); });
}

void Scorekeeper::applyGoodZone() {
    // Comes before the sounds, which depend on the counts it leaves in the zone.
    _targetGood.effect(_physics);
    if (_targetGood.coinsAffected > 0) {
        playCoinCollect();
    }
    if (_targetGood.ballsAffected > 0 || _targetGood.dinosAffected > 0) {
        playSfx("scorepoint" + std::to_string(_scoreSoundCount));
        // Rises by one for each scoring throw, not for each egg: scorepoint1 up to scorepoint6,
        // which then repeats.
        _scoreSoundCount = std::min(_scoreSoundCount + 1, HIGHEST_SCORE_SOUND);
    }
    if (_targetGood.ballsAffected > 0) {
        playSfx("eggopen");
        _lifetime.after(BABY_SOUND_DELAY, [] { playSfx("babydinosaurs"); });
    }
}

void Scorekeeper::applyBadZone() {
    // Reads the count left by applyGoodZone, so that step must have run for the same throw.
    showReward(rewardForEggsScored(_targetGood.ballsAffected));
    _targetBad.effect(_physics);
    if (_targetBad.enabled()) {
        playSfx(_targetBad.isRect() ? "horizontalchomp" : "lavadino");
    }
    if (_targetBad.ballsAffected > 0) {
        _lifetime.after(EATEN_EGG_SOUND_DELAY, [] { playSfx("eggopen"); });
    }
}

void Scorekeeper::rewardEatenEggs() {
    showReward(rewardForEggsEaten(_targetBad.ballsAffected));
}

void Scorekeeper::closeRound(const std::vector<Bonuses>& dinosaurs) {
    // The increment comes first because rewardForReaching expects the round about to begin.
    showReward(rewardForReaching(++GameData::round));
    if (!GameData::isFirstRun()) {
        const RoundBonuses bonuses = roundBonuses(dinosaurs, GameData::roundScore, GameData::roundCoins);
        // With 10 points and a bonus of 5, roundScore becomes 15 and bonusScore -5.
        GameData::roundScore += bonuses.score();
        GameData::roundCoins += bonuses.coins();
        // These hold the counters back until each banner has shown.
        GameData::bonusScore = -bonuses.score();
        GameData::bonusCoins = -bonuses.coins();
        _gameHUD.showBonuses(bonuses.scoreMulti, bonuses.scorePlus, bonuses.coinMulti, bonuses.coinPlus);
    }
    GameData::gameScore += GameData::roundScore;
    GameData::gameCoins += GameData::roundCoins;
    // Runs once the totals include this round and before the round's counters are cleared, so both
    // are there to be read.
    GameData::updateAchievements();
    GameData::roundScore = 0;
    GameData::roundCoins = 0;
}

void Scorekeeper::onCoinScored(CoinPhysObj& coin) {
    // Physics and the good zone both report coins here, so collect() decides whether this report
    // still counts.
    if (coin.collect()) {
        // The coin's position is read before remove(), which may give up the last hold on it.
        _gameHUD.getCoin(1, _level.position() + coin.graphic->position());
        _field.remove(coin);
    }
}

void Scorekeeper::onBallScored(BallPhysObj& egg) {
    sendScore(egg, 1);
    egg.hatch();
}

void Scorekeeper::onDinoScored(DinoPhysObj& dinosaur) {
    sendScore(dinosaur, dinosaur.score);
    dinosaur.rattleCount = RATTLE_FRAMES;
}

void Scorekeeper::sendScore(const AbstractPhysObj& object, int score) {
    // The level's position is added because the HUD does not move with the camera. The score
    // appears 30 units above the object.
    const Point from = _level.position() + object.graphic->position() + SCORE_LIFT;
    _gameHUD.showScore(from, score, onScoreFinished);
}

void Scorekeeper::showReward(std::optional<int> type) {
    if (type) {
        _gameHUD.showReward(*type);
    }
}

} // namespace com::marrowjet::haf
