/*
 * Works out the layout and matching of a mega dig from its arguments alone, keeping no state. The
 * drawn counts become slot types, a piece's number becomes a place in the dirt, and a drop is
 * matched to a slot by type and distance.
 */
#include "game/screens/menus/MegaDigRules.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr double REACH = 100;

constexpr Point FIRST_PLACE{-250, 200};
constexpr double COLUMN_PITCH = 250;
constexpr double ROW_PITCH = 120;
constexpr int LONG_ROW = 3;
constexpr int SHORT_ROW = 2;

} // namespace

SlotTypes openSlots(int numHeads, int numBones) {
    SlotTypes slots{};
    for (SlotType& slot : slots) {
        const bool isFirst = &slot == &slots.front();
        // The first slot prefers a head, while later ones take a head when the bones have run out.
        // Two heads and one bone give Head, Bone, Head; no heads and two bones give Bone, Bone,
        // Closed.
        if (numHeads > 0 && (isFirst || numBones == 0)) {
            slot = SlotType::Head;
            --numHeads;
        } else if (numBones > 0) {
            slot = SlotType::Bone;
            --numBones;
        }
    }
    return slots;
}

Point loosePlace(int index) {
    const int pairOfRows = index / (LONG_ROW + SHORT_ROW);
    const int place = index % (LONG_ROW + SHORT_ROW);
    const bool isInShortRow = place >= LONG_ROW;
    // Short rows are shifted by half a column. Index 4 is place 4, so column 1.5 of row 1, which
    // lies at (125, 320).
    const double column = isInShortRow ? place - LONG_ROW + 0.5 : place;
    const int row = 2 * pairOfRows + (isInShortRow ? 1 : 0);
    return FIRST_PLACE + Point{column * COLUMN_PITCH, row * ROW_PITCH};
}

bool isWithinReach(Point from, Point to) {
    return (to - from).lengthSquared() < REACH * REACH;
}

std::optional<int> dropSlot(const SlotTypes& slots, SlotType type, Point position) {
    const auto distanceTo = [position](int slot) { return (DIG_SLOT_POINTS[slot] - position).lengthSquared(); };
    std::optional<int> nearest;
    for (int slot = 0; slot < NUM_DIG_SLOTS; ++slot) {
        const bool isCandidate = slots[slot] == type && isWithinReach(position, DIG_SLOT_POINTS[slot]);
        if (isCandidate && (!nearest || distanceTo(slot) < distanceTo(*nearest))) {
            nearest = slot;
        }
    }
    return nearest;
}

} // namespace com::marrowjet::haf
