/*
 * Turns the parts of a dinosaur into bonuses and those into numbers for the throw and for the end
 * of a round. Repeated parts of a kind are weighed down by a factor that shrinks with each one, so
 * the order of the list affects the result and must be kept.
 */
#include "game/game/level/Bonuses.hpp"

#include "game/game/data/GameData.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr double FULL_STRENGTH = 5;

constexpr double MASS_EFFECT = 0.95;
constexpr double MASS_DECAY = 0.9;
constexpr double GROW_EFFECT = 0.2;
constexpr double GROW_DECAY = 2.0 / 3;

constexpr double PLUS_EFFECT = 4;
constexpr double MULTI_EFFECT = 0.5;
constexpr double ROUND_DECAY = 1.0 / 3;

/// What one dinosaur's parts of that type pay, each in whole units.
int payOf(const Bonuses& dinosaur, int type, double fullPay) {
    int pay = 0;
    double weight = 1;
    for (const Bonus& bonus : dinosaur) {
        if (bonus.type == type) {
            pay += static_cast<int>(fullPay * bonus.strength * weight);
            weight *= ROUND_DECAY;
        }
    }
    return pay;
}

} // namespace

Bonus bonusOf(const BoneData& part) {
    // The set must exist, as the result of the lookup is dereferenced unchecked. A bone strength
    // of 4 becomes 0.8.
    const DinoData& set = *GameData::getDino(part.dinoID);
    return {set.bonusType, set.bonusBoneStrength / FULL_STRENGTH};
}

Bonuses bonusesOf(const std::vector<const BoneData*>& parts) {
    Bonuses bonuses;
    for (const BoneData* part : parts) {
        bonuses.push_back(bonusOf(*part));
    }
    return bonuses;
}

ThrowFactors throwFactors(const Bonuses& dinosaur) {
    ThrowFactors factors;
    double massWeight = 1; // light and heavy parts wear down the same one
    double growWeight = 1;
    for (const auto& [type, strength] : dinosaur) {
        if (type == GameData::BONUS_LIGHT || type == GameData::BONUS_HEAVY) {
            // A light part of strength 0.4 gives 0.62. A heavy one after it gives 1 - 0.95 * 0.4 *
            // 0.9 = 0.658 and divides by it, so the mass ends near 0.94. With strengths up to 1
            // the value stays at 0.05 or more, so the division cannot meet 0.
            const double lighter = 1 - MASS_EFFECT * strength * massWeight;
            factors.mass *= type == GameData::BONUS_LIGHT ? lighter : 1 / lighter;
            massWeight *= MASS_DECAY;
        } else if (type == GameData::BONUS_SCORE_GROW) {
            factors.scoreGrow *= 1 + GROW_EFFECT * strength * growWeight;
            growWeight *= GROW_DECAY;
        }
    }
    return factors;
}

// The weights start afresh for each dinosaur. The multiplying bonuses work on the round's bare
// winnings, not on each other: with a score of 100, a first part of strength 0.4 pays 20.
RoundBonuses roundBonuses(const std::vector<Bonuses>& dinosaurs, int roundScore, int roundCoins) {
    RoundBonuses sums;
    for (const Bonuses& dinosaur : dinosaurs) {
        sums.scoreMulti += payOf(dinosaur, GameData::BONUS_SCORE_MULTI, MULTI_EFFECT * roundScore);
        sums.scorePlus += payOf(dinosaur, GameData::BONUS_SCORE_PLUS, PLUS_EFFECT);
        sums.coinMulti += payOf(dinosaur, GameData::BONUS_COIN_MULTI, MULTI_EFFECT * roundCoins);
        sums.coinPlus += payOf(dinosaur, GameData::BONUS_COIN_PLUS, PLUS_EFFECT);
    }
    return sums;
}

} // namespace com::marrowjet::haf
