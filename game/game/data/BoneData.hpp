#pragma once

#include "game/game/data/Outline.hpp"

#include <vector>

namespace com::marrowjet::haf {

/// One part of the catalogue: a head or a bone.
struct BoneData {
    int dinoID = 0;
    /// Unique over the catalogue. It names the part's textures, and `boneID + 1` is its frame in clips.
    int boneID = 0;
    bool isHead = false;
    Outline physics;
    /// Where the outline's origin lies in the part's picture, in outline units.
    double pivotX = 0;
    double pivotY = 0;
    /// The picture's top-left corner, from the centre of the set's display.
    double museumX = 0;
    double museumY = 0;
    int museumDepth = 0;
    bool isUnlocked = false;
    /// Found by the latest dig. Never saved.
    bool isNew = false;
};

/// Parts of the catalogue, which owns them for the whole run.
using PartList = std::vector<BoneData*>;

} // namespace com::marrowjet::haf
