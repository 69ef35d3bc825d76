#pragma once

#include <array>

namespace com::marrowjet::haf {

/// What the rules say of a set, whatever the catalogue file holds.
struct SetRules {
    int rarity;
    int bonusType;
    /// The later sets bring the same bonuses as the earlier ones, twice as strong.
    bool strong;

    [[nodiscard]] constexpr int bonusHeadStrength() const { return strong ? 5 : 3; }
    [[nodiscard]] constexpr int bonusBoneStrength() const { return strong ? 4 : 2; }
};

constexpr int NUM_SETS = 21;
constexpr int HIDDEN_SET_ID = 20;

/// By set id.
constexpr std::array<SetRules, NUM_SETS> SET_TABLE{{
    {1, 1, false}, {1, 2, false},  {1, 3, false}, {1, 4, false}, {2, 8, false}, {2, 5, false}, {2, 6, false},
    {2, 7, false}, {2, 10, false}, {3, 9, false}, {3, 1, true},  {3, 3, true},  {3, 2, true},  {3, 8, true},
    {4, 9, true},  {4, 5, true},   {4, 6, true},  {4, 7, true},  {4, 4, true},  {5, 10, true}, {0, 10, true},
}};

} // namespace com::marrowjet::haf
