#pragma once

/// What a dig has done for the collection.

#include <vector>

namespace com::marrowjet::haf {

/// The codes of the milestones that a collection passes as it grows from `before` to `after` of `total` pieces.
[[nodiscard]] std::vector<int> milestonesPassed(int before, int after, int total);

/// The ids of the sets that the latest dig added to, ascending; never the hidden set.
[[nodiscard]] std::vector<int> setsWithNewPieces();

/// What there is to celebrate after the latest dig, in order: the sets it completed, then the milestones.
[[nodiscard]] std::vector<int> celebrationCodes(int numUnlockedBefore);

/// Gives the hidden set when the latest dig has filled the museum. Call it before the dig is saved.
void awardHiddenSet();

} // namespace com::marrowjet::haf
