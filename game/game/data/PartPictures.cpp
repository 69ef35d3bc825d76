/*
 * Builds images of a part and of its glow from the part atlas, scaled from texture pixels to
 * outline units.
 */
#include "game/game/data/PartPictures.hpp"

#include "framework/texture/TextureManager.hpp"
#include "game/game/data/GameData.hpp"
#include "platform/gpu/Image.hpp"

namespace com::marrowjet::haf {

namespace {

std::shared_ptr<gpu::Image> makeImage(const char* prefix, int boneID, double scale) {
    auto image = std::make_shared<gpu::Image>(
        texture::TextureManager::getTextureFromAtlasByName(PART_ATLAS, prefix + std::to_string(boneID)));
    // At a boneQuality of 3.05, a texture 61 pixels wide comes out 20 units wide.
    image->setScale(scale / GameData::boneQuality);
    return image;
}

} // namespace

std::shared_ptr<gpu::Image> makePartImage(int boneID) {
    return makeImage(PART_PREFIX, boneID, 1);
}

std::shared_ptr<gpu::Image> makeGlowImage(int boneID, Point partPivot) {
    auto glow = makeImage(GLOW_PREFIX, boneID, 2);
    // The glow's pixels are twice as coarse, hence the halving: a part pivot of (40, 20) becomes
    // (36, 26).
    glow->setPivot({GLOW_MARGIN + partPivot.x / 2, GLOW_MARGIN + partPivot.y / 2});
    return glow;
}

} // namespace com::marrowjet::haf
