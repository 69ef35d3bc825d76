#pragma once

#include "game/game/data/BoneData.hpp"

#include <array>
#include <string>

namespace com::marrowjet::haf {

/// One set of the catalogue: an animal's head and four bones.
struct DinoData {
    static constexpr int NUM_BONES = 4;
    static constexpr int NUM_PARTS = NUM_BONES + 1;

    std::string name;
    int dinoID = 0;
    BoneData head;
    std::array<BoneData, NUM_BONES> bones;
    /// Of the set's display in the museum.
    double width = 0;
    /// From 1, the commonest, to 5; 0 for the hidden set.
    int rarity = 0;
    /// One of `GameData`'s `BONUS_` constants.
    int bonusType = 0;
    /// Above 3, displays show the strong icon.
    int bonusHeadStrength = 0;
    /// In fifths of the bonus's full strength.
    int bonusBoneStrength = 0;

    /// The hidden set is in no total and no dig.
    [[nodiscard]] bool isHidden() const { return rarity <= 0; }

    /// The head, then the bones in set order.
    [[nodiscard]] std::array<BoneData*, NUM_PARTS> parts();
    [[nodiscard]] std::array<const BoneData*, NUM_PARTS> parts() const;
    /// As a display draws them: the bones by `museumDepth`, compared as decimal text, then the head on top.
    [[nodiscard]] std::array<const BoneData*, NUM_PARTS> partsBackToFront() const;

    [[nodiscard]] bool anyUnlocked() const;
    [[nodiscard]] bool allUnlocked() const;
    [[nodiscard]] bool anyNew() const;

    /// One bit for each owned part, in the order of `parts()` from the lowest.
    [[nodiscard]] int getUnlocked() const;
    void setUnlocked(int value);
};

} // namespace com::marrowjet::haf
