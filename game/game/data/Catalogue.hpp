#pragma once

#include "game/game/data/DinoData.hpp"

#include <map>
#include <memory>
#include <span>

namespace platform::classic {
class Container;
}

namespace com::marrowjet::haf {

/// Which parts a list or a count takes in. Those of the hidden set are never among them.
struct PartFilter {
    bool heads = true;
    bool bones = true;
    bool locked = true;
    bool unlocked = true;

    [[nodiscard]] bool admits(const BoneData& part) const {
        return (part.isHead ? heads : bones) && (part.isUnlocked ? unlocked : locked);
    }
};

/// The sets and their parts, with what the player owns of them. Pointers to either last as long as the catalogue.
class Catalogue {
public:
    Catalogue() = default;
    /// By set id. Draws every part's outline.
    explicit Catalogue(std::vector<DinoData> sets);
    Catalogue(Catalogue&&) = default;
    Catalogue& operator=(Catalogue&&) = default;

    [[nodiscard]] std::span<DinoData> sets() { return _sets; }

    /// Each gives null for an id that the catalogue does not hold.
    [[nodiscard]] DinoData* set(int dinoID);
    [[nodiscard]] BoneData* part(int boneID);
    [[nodiscard]] std::shared_ptr<classic::Container> drawing(int boneID) const;

    /// In set order, each head before its bones.
    [[nodiscard]] PartList parts(PartFilter filter);
    [[nodiscard]] int count(PartFilter filter) const;

    /// Gives every set the rarity and bonus of `SET_TABLE`.
    void applySetTable();
    void makeAllOld();

private:
    struct Entry {
        BoneData* part;
        std::shared_ptr<classic::Container> drawing;
    };

    std::vector<DinoData> _sets;
    std::map<int, Entry> _entries;
};

} // namespace com::marrowjet::haf
