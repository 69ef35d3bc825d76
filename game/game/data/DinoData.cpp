/*
 * Treats a set's head and bones as one row of five through parts(), whose order also fixes the
 * bits of getUnlocked() and setUnlocked(). Changing that order would change the meaning of stored
 * masks.
 */
#include "game/game/data/DinoData.hpp"

#include <algorithm>

namespace com::marrowjet::haf {

std::array<BoneData*, DinoData::NUM_PARTS> DinoData::parts() {
    return {&head, &bones[0], &bones[1], &bones[2], &bones[3]};
}

std::array<const BoneData*, DinoData::NUM_PARTS> DinoData::parts() const {
    return {&head, &bones[0], &bones[1], &bones[2], &bones[3]};
}

std::array<const BoneData*, DinoData::NUM_PARTS> DinoData::partsBackToFront() const {
    auto ordered = parts();
    // False sorts before true, which puts the head last. As text, a depth of 10 comes before 9,
    // and equal depths keep the set order.
    std::ranges::stable_sort(
        ordered, {}, [](const BoneData* part) { return std::pair(part->isHead, std::to_string(part->museumDepth)); });
    return ordered;
}

bool DinoData::anyUnlocked() const {
    return std::ranges::any_of(parts(), &BoneData::isUnlocked);
}

bool DinoData::allUnlocked() const {
    return std::ranges::all_of(parts(), &BoneData::isUnlocked);
}

bool DinoData::anyNew() const {
    return std::ranges::any_of(parts(), &BoneData::isNew);
}

// The head is 1 and the bones are 2, 4, 8 and 16, so the head with the third bone gives 9.
int DinoData::getUnlocked() const {
    int mask = 0;
    for (int bit = 1; const BoneData* part : parts()) {
        mask |= part->isUnlocked ? bit : 0;
        bit *= 2;
    }
    return mask;
}

// Parts whose bit is clear are locked again, and bits above the fifth are ignored. isNew stays as
// it is.
void DinoData::setUnlocked(int value) {
    for (int bit = 1; BoneData * part : parts()) {
        part->isUnlocked = (value & bit) != 0;
        bit *= 2;
    }
}

} // namespace com::marrowjet::haf
