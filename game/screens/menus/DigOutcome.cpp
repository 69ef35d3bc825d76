/*
 * Works out what a dig changed by comparing counts and by reading the marks of new pieces in
 * `GameData`. `celebrationCodes` builds on the other two queries and returns set ids and milestone
 * codes in one list of ints. Everything here relies on the marks of the latest dig still being
 * set.
 */
#include "game/screens/menus/DigOutcome.hpp"

#include "game/game/data/GameData.hpp"
#include "game/game/data/SetTable.hpp"
#include "game/overlays/DinoCompleteOverlay.hpp"

namespace com::marrowjet::haf {
namespace {

struct Milestone {
    int percent;
    int code;
};

// The order is that of the celebrations. Both entries at 100 are reached by the same piece, so a
// full museum yields two codes.
constexpr std::array MILESTONES{
    Milestone{50, DinoCompleteOverlay::CODE_50_PERCENT},
    Milestone{80, DinoCompleteOverlay::CODE_80_PERCENT},
    Milestone{100, DinoCompleteOverlay::CODE_100_PERCENT},
    Milestone{100, DinoCompleteOverlay::CODE_HIDDEN_SET},
};

} // namespace

std::vector<int> milestonesPassed(int before, int after, int total) {
    std::vector<int> codes;
    for (const auto [percent, code] : MILESTONES) {
        // Rounds up, so that a share is truly reached: half of 45 pieces needs 23, not 22. Going
        // from 22 to 23 passes it, while going from 23 to 24 does not, and a total of 0 passes
        // nothing.
        const int needed = (total * percent + 99) / 100;
        if (before < needed && needed <= after) {
            codes.push_back(code);
        }
    }
    return codes;
}

std::vector<int> setsWithNewPieces() {
    std::vector<int> sets;
    for (int dinoID = 0; dinoID < GameData::numHeadsTotal(); ++dinoID) {
        if (GameData::getDino(dinoID)->anyNew()) {
            sets.push_back(dinoID);
        }
    }
    return sets;
}

std::vector<int> celebrationCodes(int numUnlockedBefore) {
    std::vector<int> codes = setsWithNewPieces();
    // A complete set that still has a new piece was completed by this dig; sets completed earlier
    // have no new pieces and are not in the list.
    std::erase_if(codes, [](int dinoID) { return !GameData::getDino(dinoID)->allUnlocked(); });
    for (const int code : milestonesPassed(numUnlockedBefore, GameData::numUnlocked(), GameData::numTotal())) {
        codes.push_back(code);
    }
    return codes;
}

void awardHiddenSet() {
    // The second test keeps a dig that added nothing to an already full museum from giving the set
    // again.
    if (GameData::numLeftToFind() == 0 && !setsWithNewPieces().empty()) {
        GameData::unlockFullDino(HIDDEN_SET_ID);
    }
}

} // namespace com::marrowjet::haf
