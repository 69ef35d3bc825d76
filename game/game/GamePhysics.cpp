/*
 * Steps a space of bodies once a frame and turns what happens in it into signals. In the build
 * stage `update` draws a free, slow dinosaur home or, once it is past the throw line, launches it;
 * `_thrown` then blocks grabbing and turns on the braking and the test for rest. That test signals
 * near rest and full rest, and can go on doing so until the owner calls `reset`. The create
 * methods put a body into the space and hand the object that wraps it to the caller.
 */
#include "game/game/GamePhysics.hpp"

#include "framework/physics/DisplayObjectBitmapIso.hpp"
#include "framework/physics/IsoBody.hpp"
#include "framework/resize/ResizableStage.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/world/ContactEffects.hpp"
#include "game/game/world/WorldRules.hpp"
#include "platform/core/Random.hpp"

#include <numbers>

namespace com::marrowjet::haf {

using namespace world;

namespace {

constexpr double LINEAR_DRAG = 0.4;
constexpr double ANGULAR_DRAG = 0.6;
constexpr int ITERATIONS = 8;

constexpr physics::Material EGG_MATERIAL{1, 1, 2, 1, 0.1};
constexpr physics::Material BONE_MATERIAL{1, 1, 2, 10, 0.1};
constexpr physics::Material COIN_MATERIAL{1, 1, 2, 0.5, 0.1};

constexpr Point EGG_BOTTOM{0, 4};
// With a radius of 30 an egg is a circle of 30 at y 4 and one of 24 at y -12, reaching from -36 to
// 34 in height and 60 across.
constexpr Point EGG_TIP{0, -12};
constexpr double EGG_TIP_SIZE = 0.8;

constexpr int SPOT_TRIES = 1000;
constexpr double HOME_PULL_SPEED = 60;

constexpr double RESTING_SPEED = 4;
/// Sums of the squared speeds of all bodies.
constexpr double NEARLY_STILL = 1000;
constexpr double STILL = 3;

std::shared_ptr<physics::Body> makeBody(std::vector<physics::Shape> shapes) {
    return std::make_shared<physics::Body>(physics::BodyType::Dynamic, std::move(shapes));
}

/// A fossil's body, which cannot turn.
std::shared_ptr<physics::Body> traceBody(const BoneData& part) {
    const pellbrook::physics::DisplayObjectBitmapIso iso(GameData::getDrawing(part.boneID));
    auto body = pellbrook::physics::IsoBody::run(iso, iso.bounds);
    // Lifted for a dinosaur in `dinosaurThrown`, when it starts to fly.
    body->setAllowRotation(false);
    return body;
}

std::shared_ptr<physics::Body> place(physics::Space& space, std::shared_ptr<physics::Body> body, physics::Tags tag,
                                     Point position) {
    // Tag and position are set first, so the body does not enter the space untagged or in the
    // wrong place.
    body->tags = tag;
    body->setPosition(position);
    space.add(body);
    return body;
}

} // namespace

GamePhysics::GamePhysics() : debug(std::make_shared<physics::DebugDrawer>(Rect{}, 0)) {
    space.linearDrag = LINEAR_DRAG;
    space.angularDrag = ANGULAR_DRAG;
    listenToContacts(space, *this, _lifetime);
}

GamePhysics::~GamePhysics() {
    debug->removeFromParent();
}

std::shared_ptr<BallPhysObj> GamePhysics::createBall(double radius, Point position) {
    const auto body = makeBody({{physics::Circle{radius, EGG_BOTTOM}, EGG_MATERIAL},
                                {physics::Circle{radius * EGG_TIP_SIZE, EGG_TIP}, EGG_MATERIAL}});
    auto egg = std::make_shared<BallPhysObj>(place(space, body, TAG_EGG, position));
    egg->radius = radius;
    egg->createGraphic();
    return egg;
}

std::shared_ptr<CoinPhysObj> GamePhysics::createCoin(Point position) {
    const auto body = makeBody({{physics::Circle{CoinPhysObj::RADIUS}, COIN_MATERIAL}});
    body->setRotation(Random::between(0, 2 * std::numbers::pi));
    auto coin = std::make_shared<CoinPhysObj>(place(space, body, TAG_COIN, position));
    coin->createGraphic();
    return coin;
}

std::shared_ptr<DinoPhysObj> GamePhysics::createDinosaur(const BoneData& head, Point position) {
    auto dinosaur = std::make_shared<DinoPhysObj>(place(space, traceBody(head), TAG_DINOSAUR, position), head);
    dinosaur->createGraphic();
    return dinosaur;
}

std::shared_ptr<BonePhysObj> GamePhysics::createBone(const BoneData& bone, Point position) {
    auto loose = std::make_shared<BonePhysObj>(place(space, traceBody(bone), TAG_BONE, position), bone);
    loose->createGraphic();
    return loose;
}

// The middle of the field is the origin, so a spot's length is its distance from there. With a
// radius of 30 and a black hole of 50 it must be more than 80. The bounds shrink by the radius,
// which keeps the whole circle inside them.
std::optional<Point> GamePhysics::findEmptySpot(const Rect& bounds, double radius, double blackHoleRadius) const {
    const Rect centres = bounds.inflated(-radius, -radius);
    for (int i = 0; i < SPOT_TRIES; ++i) {
        const Point spot{Random::between(centres.x, centres.right()), Random::between(centres.y, centres.bottom())};
        if (spot.length() > radius + blackHoleRadius && space.bodiesInCircle(spot, radius).empty()) {
            return spot;
        }
    }
    return std::nullopt;
}

void GamePhysics::onTouch(const gpu::Touch& touch, const gpu::DisplayObject& level, DinoPhysObj* dinosaur) {
    _hand.moveTo(touch.location(level));
    if (_thrown) {
        return;
    }
    if (touch.phase == gpu::TouchPhase::Began) {
        // A new player is made to screw a bone on first.
        _hand.grab(!GameData::isFirstRun() || _firstDinoThrown);
    } else if (touch.phase == gpu::TouchPhase::Ended) {
        _hand.release(dinosaur);
    }
}

void GamePhysics::update(const gpu::DisplayObject& level, DinoPhysObj* dinosaur) {
    if (gameStage == STAGE_BUILD && !_thrown && dinosaur != nullptr && !dinosaur->thrown) {
        if (dinosaur->body->position().y < THROW_LINE) {
            dinosaurThrown(*dinosaur);
        } else if (!_hand.holdsDinosaur() && dinosaur->body->velocity().length() < HOME_PULL_SPEED) {
            pullHome(*dinosaur);
        }
    }
    space.step(timeStep(space.stepCount()), ITERATIONS, ITERATIONS);
    if (_thrown) {
        brakeOverdueThrow();
        testRest();
    }
    if (debug->parent() != nullptr) {
        drawDebugView(level);
    }
}

// The signal goes out last, so that listeners find the throw complete. `GameLevel::onDinoIn`
// answers within this call and moves the stage on.
void GamePhysics::dinosaurThrown(DinoPhysObj& dinosaur) {
    _thrown = true;
    _firstDinoThrown = true;
    _framesSincePush = 0;
    _hand.letGo();
    _channel.setPushUp(true);
    dinosaur.body->setAllowRotation(true);
    dinosaur.thrown = true;
    onDinoThrown.dispatch();
}

void GamePhysics::setMass(DinoPhysObj& dinosaur) {
    // Starts from the constant each time, so repeated calls do not multiply up. A `massFactor` of
    // 1.5 gives 1.5 times the bone's density.
    physics::Material material = BONE_MATERIAL;
    material.density *= dinosaur.massFactor;
    dinosaur.body->setShapeMaterials(material);
}

void GamePhysics::nudge(DinoPhysObj& dinosaur, Point impulse) {
    _framesSincePush = 0;
    dinosaur.body->applyImpulse(impulse, dinosaur.body->position());
}

bool GamePhysics::attractBody(physics::Body& body, Point pos, double strength, double minRadius) {
    const Point offset = pos - body.position();
    body.applyImpulse(attractionImpulse(offset, strength, minRadius), body.position());
    return offset.length() < ATTRACTION_RANGE;
}

void GamePhysics::reset() {
    _thrown = false;
    _channel.setPushUp(false);
    // Braking may have turned this off towards the end of the throw.
    _channel.pushing = true;
}

void GamePhysics::pullHome(DinoPhysObj& dinosaur) {
    physics::Body& body = *dinosaur.body;
    // Halves the distance at each call, 80 to 40 to 20, and measures from the centre of mass, so
    // that a lopsided dinosaur still settles centred on `HOME`.
    body.setPosition(body.position() + (HOME - body.worldCentreOfMass()) / 2);
    if (dinosaur.scale() != 1) {
        dinosaur.setScale(1);
        onDinoPickUpDown.dispatch(false);
    }
}

void GamePhysics::brakeOverdueThrow() {
    // A share of exactly 1 leaves the motion alone and the channel pushing. Below that the cut
    // compounds: 0.9 over three frames leaves 0.729 of the speed.
    const double kept = motionKept(++_framesSincePush);
    _channel.pushing = kept == 1;
    if (kept == 1) {
        return;
    }
    for (const auto& body : space.bodies()) {
        body->setVelocity(body->velocity() * kept);
        body->setAngularVelocity(body->angularVelocity() * kept);
    }
}

void GamePhysics::testRest() {
    // A body slower than 4 is stopped and left out of the sum, so one that still moves adds at
    // least 16. The sum can thus fall below `STILL` only by being 0. A single body at speed 31
    // adds 961 and counts as nearly still; at 32 it adds 1024 and does not.
    double motion = 0;
    for (const auto& body : space.bodies()) {
        if (const double squaredSpeed = body->velocity().lengthSquared();
            squaredSpeed < RESTING_SPEED * RESTING_SPEED) {
            body->setVelocity({});
        } else {
            motion += squaredSpeed;
        }
    }
    // Sent on each frame that passes the test, not once a throw, and at full rest it comes before
    // `onFinish`.
    if (motion < NEARLY_STILL) {
        onNearlyFinish.dispatch();
    }
    if (motion < STILL) {
        onFinish.dispatch();
    }
}

void GamePhysics::drawDebugView(const gpu::DisplayObject& level) {
    using resize::ResizableStage;
    // The drawer works in stage pixels, wherever its parent is.
    debug->setMatrix(debug->parent()->globalMatrix().inverse().value_or(Matrix{}));
    debug->setArea(ResizableStage::viewportScaled.translated(ResizableStage::stageCentre));
    // The level's matrix takes world coordinates to stage pixels, camera included.
    debug->draw(space, level.globalMatrix());
}

} // namespace com::marrowjet::haf
