/*
 * Compares a player's standing with a fixed table of thresholds and returns the names of the
 * achievements whose threshold is met, in table order.
 */
#include "game/game/data/Milestones.hpp"

#include "game/HaFConfig.hpp"

namespace com::marrowjet::haf {

std::vector<std::string> achievementsReached(const Standing& standing) {
    struct Milestone {
        const std::string& achievement;
        bool reached;
    };
    // Each row is tested on its own and its bound is inclusive, so a higher score earns the lower
    // steps as well: a gameScore of 300 gives the first three names, 299 only two.
    const Milestone milestones[]{
        {HaFConfig::ACH_SCORE_100, standing.gameScore >= 100},
        {HaFConfig::ACH_SCORE_200, standing.gameScore >= 200},
        {HaFConfig::ACH_SCORE_300, standing.gameScore >= 300},
        {HaFConfig::ACH_SCORE_400, standing.gameScore >= 400},
        {HaFConfig::ACH_SCORE_500, standing.gameScore >= 500},
        {HaFConfig::ACH_50_PERCENT, standing.percentUnlocked >= 0.5},
        {HaFConfig::ACH_80_PERCENT, standing.percentUnlocked >= 0.8},
        {HaFConfig::ACH_100_PERCENT, standing.percentUnlocked >= 1},
        {HaFConfig::ACH_FIRST_SET, standing.numSetsComplete >= 1},
    };
    std::vector<std::string> names;
    for (const Milestone& milestone : milestones) {
        if (milestone.reached) {
            names.push_back(milestone.achievement);
        }
    }
    return names;
}

} // namespace com::marrowjet::haf
