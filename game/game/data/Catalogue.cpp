/*
 * Owns the sets and finds their parts in two ways. Lookups by id go through _entries, which also
 * keeps the drawing made for each part, and they reach the hidden set too. Lists and counts walk
 * the sets in order through forEachPart(), which leaves the hidden set out.
 */
#include "game/game/data/Catalogue.hpp"

#include "game/game/data/SetTable.hpp"

namespace com::marrowjet::haf {

namespace {

/// Serves constant and changeable sets alike.
template <typename Sets, typename Visit>
void forEachPart(Sets& sets, PartFilter filter, Visit visit) {
    for (auto& set : sets) {
        for (auto* part : set.parts()) {
            if (!set.isHidden() && filter.admits(*part)) {
                visit(*part);
            }
        }
    }
}

} // namespace

Catalogue::Catalogue(std::vector<DinoData> sets) : _sets(std::move(sets)) {
    for (DinoData& dino : _sets) {
        // The entries point into _sets, so they are made after the sets have moved in, and _sets
        // must not grow or shrink afterwards. Moving the catalogue hands over the vector's storage
        // and keeps these pointers good.
        for (BoneData* piece : dino.parts()) {
            _entries[piece->boneID] = {piece, drawOutline(piece->physics)};
        }
    }
}

// The id serves as the index, so the sets must come in id order without gaps.
DinoData* Catalogue::set(int dinoID) {
    return dinoID >= 0 && dinoID < std::ssize(_sets) ? &_sets[dinoID] : nullptr;
}

BoneData* Catalogue::part(int boneID) {
    const auto entry = _entries.find(boneID);
    return entry == _entries.end() ? nullptr : entry->second.part;
}

std::shared_ptr<classic::Container> Catalogue::drawing(int boneID) const {
    const auto entry = _entries.find(boneID);
    return entry == _entries.end() ? nullptr : entry->second.drawing;
}

PartList Catalogue::parts(PartFilter filter) {
    PartList list;
    forEachPart(_sets, filter, [&list](BoneData& piece) { list.push_back(&piece); });
    return list;
}

int Catalogue::count(PartFilter filter) const {
    int total = 0;
    forEachPart(_sets, filter, [&total](const BoneData& /*piece*/) { ++total; });
    return total;
}

// The table's values replace those that came with the sets. As the rarity decides isHidden(), this
// can also change what parts() and count() take in.
void Catalogue::applySetTable() {
    for (DinoData& dino : _sets) {
        const SetRules& rules = SET_TABLE.at(dino.dinoID);
        dino.rarity = rules.rarity;
        dino.bonusType = rules.bonusType;
        dino.bonusHeadStrength = rules.bonusHeadStrength();
        dino.bonusBoneStrength = rules.bonusBoneStrength();
    }
}

void Catalogue::makeAllOld() {
    for (const auto& [boneID, entry] : _entries) {
        entry.part->isNew = false;
    }
}

} // namespace com::marrowjet::haf
