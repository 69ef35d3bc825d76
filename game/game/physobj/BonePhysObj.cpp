/*
 * Keeps a loose bone's picture and glow on its bench body, which is made fluid, while extraBody
 * holds the solid shapes for the dinosaur. Once placed is set, update and leavePlay do nothing,
 * because the pictures then lie in the dinosaur's coordinates.
 */
#include "game/game/physobj/BonePhysObj.hpp"

#include "game/game/physobj/TracedPictures.hpp"

namespace com::marrowjet::haf {

BonePhysObj::BonePhysObj(std::shared_ptr<physics::Body> tracedBody, const BoneData& data)
    : AbstractPhysObj(std::move(tracedBody)),
      boneData(data),
      originX(body->position().x),
      originY(body->position().y),
      extraBody(std::make_shared<physics::Body>(physics::BodyType::Dynamic, body->shapes())) {
    // extraBody has been built from the solid shapes by now, so this must not move ahead of it.
    // Without density or viscosity the fluid neither lifts nor slows what it overlaps.
    std::vector<physics::Shape> shapes = body->shapes();
    for (physics::Shape& shape : shapes) {
        shape.fluid = physics::Fluid{.density = 0, .viscosity = 0};
    }
    body->setShapes(std::move(shapes));
}

BonePhysObj::~BonePhysObj() {
    // The base destructor calls only its own leavePlay, which would leave a loose bone's glow on
    // display.
    BonePhysObj::leavePlay();
}

void BonePhysObj::createGraphic() {
    const TracedPictures pictures(boneData, body->userData.graphicOffset);
    graphic = pictures.picture;
    glow = pictures.glow;
    hideGlow();
    update();
}

void BonePhysObj::update() {
    if (placed) {
        return;
    }
    AbstractPhysObj::update();
    if (!_overridePosition) {
        // The glow is not a child of the picture, so it must be moved along with it, drop
        // included.
        glow->setPosition(graphic->position());
        glow->setRotation(graphic->rotation());
    }
}

void BonePhysObj::leavePlay() {
    if (placed) {
        return;
    }
    AbstractPhysObj::leavePlay();
    if (glow) {
        glow->removeFromParent();
    }
}

void BonePhysObj::returnToOrigin() {
    body->setPosition({originX, originY});
    body->setVelocity({});
}

void BonePhysObj::showGlow(std::uint32_t colour) {
    glow->setColour(colour);
    glow->setVisible(true);
}

void BonePhysObj::hideGlow() {
    glow->setColour(gpu::WHITE);
    glow->setVisible(false);
}

} // namespace com::marrowjet::haf
