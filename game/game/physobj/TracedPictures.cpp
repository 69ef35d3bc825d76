/*
 * Gives a part's picture and glow the same pivot, so that equal position and rotation line them
 * up.
 */
#include "game/game/physobj/TracedPictures.hpp"

#include "game/game/data/GameData.hpp"
#include "game/game/data/PartPictures.hpp"

namespace com::marrowjet::haf {

TracedPictures::TracedPictures(const BoneData& part, Point graphicOffset) : picture(makePartImage(part.boneID)) {
    // With a boneQuality of 2, a pivot of 30 and an offset of 10 give (30 - 10) * 2 = 40.
    picture->setPivot((Point{part.pivotX, part.pivotY} - graphicOffset) * GameData::boneQuality);
    glow = makeGlowImage(part.boneID, picture->pivot());
}

Point topLeftCorner(const gpu::DisplayObject& picture) {
    return picture.transformationMatrix().apply(Point{});
}

} // namespace com::marrowjet::haf
