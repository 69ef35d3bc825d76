/*
 * Looks up the reward for a count of rounds or eggs in small constant tables, through one shared
 * search that knows nothing of what is counted.
 */
#include "game/game/level/Rewards.hpp"

#include "game/game/data/GameData.hpp"

#include <span>

namespace com::marrowjet::haf {
namespace {

struct Feat {
    int count;
    int reward;
};

constexpr std::array ROUNDS_COMPLETED{
    Feat{2, GameData::REWARD_2_ROUNDS},   Feat{3, GameData::REWARD_3_ROUNDS},   Feat{5, GameData::REWARD_5_ROUNDS},
    Feat{10, GameData::REWARD_10_ROUNDS}, Feat{20, GameData::REWARD_20_ROUNDS}, Feat{30, GameData::REWARD_30_ROUNDS},
    Feat{40, GameData::REWARD_40_ROUNDS}, Feat{50, GameData::REWARD_50_ROUNDS},
};

constexpr std::array EGGS_SCORED{
    Feat{5, GameData::REWARD_5_EGGS_SCORED},
    Feat{8, GameData::REWARD_8_EGGS_SCORED},
    Feat{10, GameData::REWARD_10_EGGS_SCORED},
};

constexpr std::array EGGS_EATEN{
    Feat{5, GameData::REWARD_5_EGGS_EATEN},
    Feat{10, GameData::REWARD_10_EGGS_EATEN},
};

std::optional<int> rewardFor(std::span<const Feat> feats, int count) {
    for (const Feat& feat : feats) {
        // An exact match keeps a feat from paying again at each higher count: 5 eggs scored earn a
        // reward, 6 or 7 earn none, and 8 earn the next.
        if (feat.count == count) {
            return feat.reward;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<int> rewardForReaching(int round) {
    // The round about to begin is not yet completed, so round 6 looks up 5 completed rounds. Round
    // 1 looks up 0 and finds nothing.
    return rewardFor(ROUNDS_COMPLETED, round - 1);
}

std::optional<int> rewardForEggsScored(int eggs) {
    return rewardFor(EGGS_SCORED, eggs);
}

std::optional<int> rewardForEggsEaten(int eggs) {
    return rewardFor(EGGS_EATEN, eggs);
}

} // namespace com::marrowjet::haf
