#pragma once

#include <string>
#include <vector>

namespace com::marrowjet::haf {

/// How far the player has come.
struct Standing {
    int gameScore = 0;
    /// From 0 to 1.
    double percentUnlocked = 0;
    int numSetsComplete = 0;
};

/// The names of the achievements that it earns, in the order in which they are submitted.
[[nodiscard]] std::vector<std::string> achievementsReached(const Standing& standing);

} // namespace com::marrowjet::haf
