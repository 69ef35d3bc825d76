/*
 * Draws parts from lists that the catalogue makes, with a weight taken from the rarity of each
 * part's set. Every draw ends in partAt(), to which pick() gives a random fraction. fundADig()
 * finds one part and marks it as owned, while megaDig() only lists its finds and leaves their
 * flags as they are.
 */
#include "game/game/data/DigDraws.hpp"

#include "platform/core/Random.hpp"

#include <algorithm>

namespace com::marrowjet::haf {

namespace {

constexpr std::array WEIGHT_BY_RARITY{0, 15, 7, 5, 3, 2};

/// A new player's first dig finds a head of a set up to this one.
constexpr int LAST_EARLY_SET = 5;
/// How often a dig is drawn from the missing parts alone.
constexpr double SURE_FIND_CHANCE = 0.1;

constexpr int MEGA_DIG_HEADS = 3;
constexpr int MEGA_DIG_BONES = 5;

constexpr PartFilter LOCKED_HEADS{.bones = false, .unlocked = false};
constexpr PartFilter LOCKED_BONES{.heads = false, .unlocked = false};

} // namespace

// With parts of weights 15 and 2 the total is 17. A fraction of 0.5 asks for 8.5, which the first
// part reaches; 0.9 asks for 15.3, which only the second does.
BoneData* DigDraws::partAt(const PartList& parts, double fraction) const {
    int total = 0;
    for (const BoneData* part : parts) {
        total += weightOf(*part);
    }
    int reached = 0;
    for (BoneData* part : parts) {
        reached += weightOf(*part);
        if (reached >= fraction * total) {
            return part;
        }
    }
    return nullptr;
}

BoneData* DigDraws::pick(const PartList& parts) const {
    return partAt(parts, Random::unit());
}

BoneData* DigDraws::take(PartList& parts) const {
    BoneData* part = pick(parts);
    if (part != nullptr) {
        parts.erase(std::ranges::find(parts, part));
    }
    return part;
}

BoneData& DigDraws::fundADig(bool forceNewHead) const {
    _catalogue.makeAllOld();
    BoneData* earlyHead = forceNewHead ? pickEarlyHead() : nullptr;
    BoneData& found = earlyHead != nullptr ? *earlyHead : *pickAnyPart();
    // This must come before the part is unlocked, or no find would ever count as new. A part the
    // player already owns stays old.
    found.isNew = !found.isUnlocked;
    found.isUnlocked = true;
    return found;
}

PartList DigDraws::megaDig() const {
    _catalogue.makeAllOld();
    PartList heads = _catalogue.parts(LOCKED_HEADS);
    PartList bones = _catalogue.parts(LOCKED_BONES);
    PartList found;
    // A draw meant for a head goes to the bones once no locked head is left, so one locked head
    // gives up to seven bones. Draws from an empty source are dropped, and the result may be short
    // or empty.
    for (int draw = 0; draw < MEGA_DIG_HEADS + MEGA_DIG_BONES; ++draw) {
        PartList& source = draw < MEGA_DIG_HEADS && !heads.empty() ? heads : bones;
        if (!source.empty()) {
            found.push_back(take(source));
        }
    }
    return found;
}

int DigDraws::weightOf(const BoneData& part) const {
    return WEIGHT_BY_RARITY.at(_catalogue.set(part.dinoID)->rarity);
}

BoneData* DigDraws::pickEarlyHead() const {
    const PartList heads = _catalogue.parts(LOCKED_HEADS);
    const auto isEarly = [](const BoneData* head) { return head->dinoID <= LAST_EARLY_SET; };
    if (std::ranges::none_of(heads, isEarly)) {
        return nullptr;
    }
    BoneData* head = pick(heads);
    // Drawing again until an early head comes up keeps the weights among the early heads. The
    // check above makes sure that there is one to find.
    while (!isEarly(head)) {
        head = pick(heads);
    }
    return head;
}

BoneData* DigDraws::pickAnyPart() const {
    const PartList locked = _catalogue.parts({.unlocked = false});
    const bool sureFind = Random::unit() < SURE_FIND_CHANCE && !locked.empty();
    return pick(sureFind ? locked : _catalogue.parts({}));
}

} // namespace com::marrowjet::haf
