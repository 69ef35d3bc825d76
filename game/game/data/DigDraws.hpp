#pragma once

#include "game/game/data/Catalogue.hpp"

namespace com::marrowjet::haf {

/// What digs turn up: parts at random, those of rarer sets less often.
class DigDraws {
public:
    explicit DigDraws(Catalogue& catalogue) : _catalogue(catalogue) {}

    /// The part that lies at `fraction`, from 0 to 1, of the list's whole weight; on a boundary, the earlier one.
    /// Null for an empty list.
    [[nodiscard]] BoneData* partAt(const PartList& parts, double fraction) const;
    /// A weighted random part of the list; `take` also removes it.
    [[nodiscard]] BoneData* pick(const PartList& parts) const;
    BoneData* take(PartList& parts) const;

    BoneData& fundADig(bool forceNewHead) const;
    [[nodiscard]] PartList megaDig() const;

private:
    [[nodiscard]] int weightOf(const BoneData& part) const;
    /// Null once the player owns all the early heads.
    [[nodiscard]] BoneData* pickEarlyHead() const;
    [[nodiscard]] BoneData* pickAnyPart() const;

    Catalogue& _catalogue;
};

} // namespace com::marrowjet::haf
