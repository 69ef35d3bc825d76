/*
 * Poses a player of the museum's clip from a set's data. `showCase()` picks the set's frame and
 * then the state of its named instances, and `showCaseComplete()` sets the tag separately, so that
 * a caller can change it later.
 */
#include "game/overlays/MuseumClip.hpp"

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/game/data/DinoData.hpp"

namespace com::marrowjet::haf {
namespace {

/// In the order of `DinoData::parts`.
constexpr std::array MOUNTS{"head", "bone1", "bone2", "bone3", "bone4"};
constexpr int MISSING_FRAME = 1;
constexpr int FOUND_FRAME = 2;

constexpr int NEW_TAG_FRAME = 1;
constexpr int COMPLETE_TAG_FRAME = 2;

constexpr int STRONGEST_PLAIN_BONUS = 3;
constexpr int STRONG_BONUS_OFFSET = 10;
constexpr int UNKNOWN_BONUS_FRAME = 21;

// A type 4 bonus shows frame 4 at strength 3, but frame 14 at strength 4. Until a piece is
// unlocked, the bonus stays unknown.
int bonusFrame(const DinoData& dino) {
    if (!dino.anyUnlocked()) {
        return UNKNOWN_BONUS_FRAME;
    }
    return dino.bonusType + (dino.bonusHeadStrength > STRONGEST_PLAIN_BONUS ? STRONG_BONUS_OFFSET : 0);
}

} // namespace

void showCase(flan::FlAnPlayer& player, const DinoData& dino) {
    // Set IDs count from 0, frames from 1.
    player.gotoAndStop(dino.dinoID + 1);
    const auto parts = dino.parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        player.gotoAndStop(parts[i]->isUnlocked ? FOUND_FRAME : MISSING_FRAME, MOUNTS[i]);
    }
    player.setVisible(!dino.anyUnlocked(), "nameUnknown");
    player.gotoAndStop(bonusFrame(dino), "bonus");
}

void showCaseComplete(flan::FlAnPlayer& player, bool isComplete) {
    player.gotoAndStop(isComplete ? COMPLETE_TAG_FRAME : NEW_TAG_FRAME, "newTag");
    player.setVisible(isComplete, "sparkles");
}

} // namespace com::marrowjet::haf
