/*
 * Ties a physics body to its picture: the body leads, and update copies its position and rotation
 * to the picture, shifted by dropY. hide and drop change only that shift and the alpha, so the
 * body stays where it is throughout the fall.
 */
#include "game/game/physobj/AbstractPhysObj.hpp"

#include "game/audio/Sfx.hpp"

#include <cmath>

namespace com::marrowjet::haf {

namespace {

constexpr double SLOWEST_SPEED = 1;
constexpr double SLOWEST_SPIN = 0.1;

constexpr double DROP_HEIGHT = 100;
constexpr Seconds DROP_TIME{0.6};
constexpr Seconds FADE_TIME{0.3};
constexpr Milliseconds LANDING_SOUND_DELAY{0.1};

} // namespace

AbstractPhysObj::AbstractPhysObj(std::shared_ptr<physics::Body> ownBody) : body(std::move(ownBody)) {
    // ownerOf casts to exactly AbstractPhysObj*, so the pointer must be stored under this type.
    body->userData.owner = this;
}

AbstractPhysObj::~AbstractPhysObj() {
    // The body is shared and may outlive this object; ownerOf must then find nothing instead of a
    // dangling pointer.
    body->userData.owner.reset();
    AbstractPhysObj::leavePlay();
}

void AbstractPhysObj::update() {
    if (!_overridePosition) {
        graphic->setPosition(body->position() + Point{0, dropY});
        graphic->setRotation(body->rotation());
    }
    if (body->velocity().lengthSquared() < SLOWEST_SPEED * SLOWEST_SPEED) {
        body->setVelocity({});
    }
    if (std::abs(body->angularVelocity()) < SLOWEST_SPIN) {
        body->setAngularVelocity(0);
    }
}

void AbstractPhysObj::hide() {
    dropY = -DROP_HEIGHT;
    graphic->setAlpha(0);
}

void AbstractPhysObj::drop(bool sound) {
    if (sound) {
        _lifetime.after(LANDING_SOUND_DELAY, [] { playSfx("egglandfromdropped"); });
    }
    Tween(_lifetime).to(DROP_TIME, Ease::BounceOut, {{dropY, 0}});
    Tween(_lifetime).to(FADE_TIME, Ease::Linear, {{graphic->alphaProperty(), 1}});
}

void AbstractPhysObj::leavePlay() {
    body->leaveSpace();
    // There is no picture if createGraphic never ran.
    if (graphic) {
        graphic->removeFromParent();
    }
}

} // namespace com::marrowjet::haf
