#pragma once

/// The arithmetic of the bonuses that a dinosaur's parts bring at the throw and at the end of a round. Within one
/// dinosaur, each further part of a kind counts for less than the one before. The magnets are in `LiveBonuses`.

#include <vector>

namespace com::marrowjet::haf {

struct BoneData;

/// What one part brings.
struct Bonus {
    /// One of `GameData`'s `BONUS_` constants.
    int type = 0;
    /// From 0 to 1.
    double strength = 0;
};

/// Those of one dinosaur: the head's, then each valid bone's.
using Bonuses = std::vector<Bonus>;

[[nodiscard]] Bonus bonusOf(const BoneData& part);
[[nodiscard]] Bonuses bonusesOf(const std::vector<const BoneData*>& parts);

struct ThrowFactors {
    double mass = 1;
    double scoreGrow = 1;
};

[[nodiscard]] ThrowFactors throwFactors(const Bonuses& dinosaur);

struct RoundBonuses {
    int scoreMulti = 0;
    int scorePlus = 0;
    int coinMulti = 0;
    int coinPlus = 0;

    [[nodiscard]] int score() const { return scoreMulti + scorePlus; }
    [[nodiscard]] int coins() const { return coinMulti + coinPlus; }
    bool operator==(const RoundBonuses&) const = default;
};

/// `roundScore` and `roundCoins` are what the round has won without bonuses.
[[nodiscard]] RoundBonuses roundBonuses(const std::vector<Bonuses>& dinosaurs, int roundScore, int roundCoins);

} // namespace com::marrowjet::haf
