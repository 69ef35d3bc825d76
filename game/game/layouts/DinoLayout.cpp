/*
 * Rebuilds a finished dinosaur from its stored part ids and places. The sprite form does the real
 * work of placing, centring and scaling, and the batch form copies its children from a sprite made
 * for the purpose. Parts added later lie over earlier ones, which is why the head is added last.
 */
#include "game/game/layouts/DinoLayout.hpp"

#include "game/game/data/PartPictures.hpp"
#include "platform/gpu/Image.hpp"
#include "platform/gpu/QuadBatch.hpp"
#include "platform/gpu/Sprite.hpp"

#include <algorithm>

namespace com::marrowjet::haf {

namespace {

void addPart(gpu::Sprite& sprite, const BoneLayoutPosition& part) {
    const auto image = makePartImage(part.id);
    image->setPosition(part.x, part.y);
    sprite.addChild(image);
}

// A negative limit means none, and a drawing within its limit is never enlarged.
double scaleToFit(double size, double limit) {
    return limit >= 0 && size > limit ? limit / size : 1;
}

} // namespace

std::shared_ptr<gpu::Sprite> DinoLayout::drawAsSprite(bool centre, double maxW, double maxH) const {
    auto sprite = std::make_shared<gpu::Sprite>();
    for (const BoneLayoutPosition& bone : bones) {
        addPart(*sprite, bone);
    }
    addPart(*sprite, head);

    // Measured before the scale is set, so the limits are compared with the full size. A drawing
    // of 400 by 300 with both limits at 200 gets the smaller of 0.5 and 0.67, and so fits both
    // ways.
    const Rect bounds = sprite->localBounds();
    if (centre) {
        for (const auto& image : sprite->children()) {
            image->setPosition(image->position() - bounds.centre());
        }
    }
    sprite->setScale(std::min(scaleToFit(bounds.width, maxW), scaleToFit(bounds.height, maxH)));
    return sprite;
}

std::shared_ptr<gpu::QuadBatch> DinoLayout::drawAsQuadBatch(bool centre, double maxW, double maxH,
                                                            std::shared_ptr<gpu::QuadBatch> dino) const {
    if (!dino) {
        dino = std::make_shared<gpu::QuadBatch>();
    }
    const auto sprite = drawAsSprite(centre, maxW, maxH);
    for (const auto& image : sprite->children()) {
        // The cast relies on `addPart` putting nothing but images into the sprite.
        dino->addImage(static_cast<const gpu::Image&>(*image));
    }
    // The children's places do not include the sprite's scale, so it is handed over here. It
    // applies to the whole batch, including what `dino` held before.
    dino->setScale(sprite->scaleX());
    return dino;
}

} // namespace com::marrowjet::haf
