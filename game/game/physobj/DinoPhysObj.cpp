/*
 * Builds a dinosaur as one body and one layered sprite, and grows both as bones are screwed on.
 * addBone converts the bone's place to the sprite's unscaled coordinates, moves the pictures there
 * and gives the twin's solid shapes to the body at the current scale. In play, rattle or
 * followPtera may move the picture first, and update then leaves it alone for that frame.
 * createGraphic must run before any of these, as it makes the layers and the magnet player.
 */
#include "game/game/physobj/DinoPhysObj.hpp"

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/layouts/DinoLayout.hpp"
#include "game/game/physobj/ObjectClips.hpp"
#include "game/game/physobj/TracedPictures.hpp"
#include "platform/core/Random.hpp"

#include <utility>

namespace com::marrowjet::haf {

namespace {

/// For each frame of rattling that is left.
constexpr double RATTLE_DISTANCE = 0.5;
constexpr double RATTLE_ANGLE = 0.01;

constexpr Point PARKING_PLACE{2000, 2000};
constexpr double OUT_OF_SIGHT_X = 500;
constexpr double FOLLOW_SHARE = 0.1;

} // namespace

// headData and _validParts both refer to the caller's BoneData, which must outlive the dinosaur.
DinoPhysObj::DinoPhysObj(std::shared_ptr<physics::Body> tracedBody, const BoneData& head)
    : AbstractPhysObj(std::move(tracedBody)), headData(head), _validParts{&head} {}

DinoPhysObj::~DinoPhysObj() = default;

void DinoPhysObj::createGraphic() {
    const auto sprite = std::make_shared<gpu::Sprite>();
    glow = sprite->add<gpu::Sprite>();
    boneLayer = sprite->add<gpu::Sprite>();
    screwLayer = sprite->add<gpu::Sprite>();
    glow->setVisible(false);

    const TracedPictures pictures(headData, body->userData.graphicOffset);
    _head = pictures.picture;
    _glows = {pictures.glow};
    boneLayer->addChild(_head);
    glow->addChild(pictures.glow);

    _magnet = makeObjectPlayer("magnetEffect/magnetEffect.amf", "mag");
    _magnet->gotoAndStop(1);
    sprite->addChild(_magnet->graphic);
    updateMagnetEffect();

    graphic = sprite;
    graphic->setPosition(body->position());
    score = 1;
}

void DinoPhysObj::update() {
    AbstractPhysObj::update();
    updateMagnetEffect();
    for (const auto& screw : _screws) {
        screw->render();
    }
    _overridePosition = false;
}

void DinoPhysObj::updateMagnetEffect() {
    if (isMagnet && !_wasMagnet) {
        playSfx("MAGNETPULL");
    }
    if (isRepel && !_wasRepel) {
        playSfx("REPELSOUND");
    }
    // The effect is a child of the scaled sprite: at scale 0.5 a centre of mass at 40 is set as 80
    // and drawn at 40.
    _magnet->graphic->setPosition(body->localCentreOfMass() / _scale);
    _magnet->setVisible(isMagnet, "magnet");
    _magnet->setVisible(isRepel, "repel");
    _magnet->render();
    // Last frame's flags are kept so that a sound plays only when an effect begins, not in each
    // frame it lasts.
    _wasMagnet = std::exchange(isMagnet, false);
    _wasRepel = std::exchange(isRepel, false);
}

void DinoPhysObj::setColor(std::uint32_t colour) {
    for (const auto& image : _glows) {
        image->setColour(colour);
        image->setVisible(true);
    }
}

void DinoPhysObj::addBone(std::shared_ptr<BonePhysObj> bone, Point nail) {
    // On a dinosaur that is scaled down the bone shrinks to match, towards its screw, so that it stays attached.
    const Point screw = nail / _scale;
    const Point place = screw + (bone->graphic->position() - graphic->position() - nail);
    addScrew(screw);

    bone->showGlow(gpu::WHITE);
    bone->glow->setPosition(place);
    glow->addChild(bone->glow);
    _glows.push_back(bone->glow);
    bone->graphic->setPosition(place);
    // Index 0 puts the bone beneath the head and all earlier bones.
    boneLayer->addChildAt(bone->graphic, 0);

    if (GameData::currentDinoLayout) {
        // Read after the move, so that the corner is in the dinosaur's coordinates.
        const Point corner = topLeftCorner(*bone->graphic);
        GameData::currentDinoLayout->bones.push_back({bone->boneData.boneID, corner.x, corner.y});
    }

    // Neither body can turn before the throw.
    bone->extraBody->translateShapes(place);
    // Moving comes before scaling, so that the offset shrinks too: 90 becomes 45 at scale 0.5,
    // where the picture is drawn.
    bone->extraBody->scaleShapes(_scale);
    body->addShapes(bone->extraBody->takeShapes());

    bone->placed = true;
    // leavePlay would do nothing now that placed is set, so the bench body is taken out directly.
    bone->body->leaveSpace();
    if (bone->valid) {
        ++score;
        _validParts.push_back(&bone->boneData);
    }
    // The dinosaur must go on holding the bone, whose destructor would take its picture off the
    // bone layer.
    bones.push_back(std::move(bone));
}

void DinoPhysObj::addScrew(Point position) {
    flan::FlAnPlayer& screw = *_screws.emplace_back(makeObjectPlayer("screw/screw.amf", "scr"));
    screw.setLooping(flan::FlAnPlayer::LOOPING_NONE);
    screw.render();
    screw.graphic->setPosition(position);
    screwLayer->addChild(screw.graphic);
}

void DinoPhysObj::setScale(double newScale) {
    if (newScale != _scale) {
        // The body's shapes already carry the old scale and take only the ratio: going from 1.25
        // to 1.5 multiplies them by 1.2. The scale must therefore never be zero.
        body->scaleShapes(newScale / _scale);
        graphic->setScale(newScale);
        _scale = newScale;
    }
}

void DinoPhysObj::rattle() {
    // The jolt fades with the count: 20 frames left give up to 5 units each way and 0.1 radians,
    // 10 frames half that.
    const auto jolt = [this](double size) { return (Random::unit() - 0.5) * rattleCount * size; };
    _overridePosition = true;
    graphic->setPosition(body->position() + Point{jolt(RATTLE_DISTANCE), jolt(RATTLE_DISTANCE)});
    graphic->setRotation(body->rotation() + jolt(RATTLE_ANGLE));
}

void DinoPhysObj::followPtera(const gpu::DisplayObject& ptera) {
    _overridePosition = true;
    if (!std::exchange(_parked, true)) {
        // The whole round's dinosaurs share the place, and would otherwise clatter against each other there.
        body->setShapeFilters(physics::NO_COLLISIONS);
        body->setVelocity({});
        body->setPosition(PARKING_PLACE);
    }
    // Once past 500 the picture is held at x = 2000 and follows no more. Before that it waits
    // until the ptera is to its right, then closes a tenth of the gap each frame, so a gap of 100
    // shrinks to 90.
    if (graphic->x() > OUT_OF_SIGHT_X) {
        graphic->setX(PARKING_PLACE.x);
    } else if (ptera.x() > graphic->x()) {
        graphic->setPosition(graphic->position() + (ptera.position() - graphic->position()) * FOLLOW_SHARE);
    }
}

Point DinoPhysObj::headCorner() const {
    return topLeftCorner(*_head);
}

} // namespace com::marrowjet::haf
