/*
 * Builds the level's fixed bodies once, in the constructor, and hooks up what they do when
 * something meets them. Tags join the two halves: a body is added under a tag, and a listener or
 * collision judge for that tag acts on what touches it. Both pushes obey `pushing`, which is read
 * afresh at each meeting. The push-up area is made at the start but enters the space only through
 * `setPushUp`.
 */
#include "game/game/world/Channel.hpp"

#include "game/game/physobj/DinoPhysObj.hpp"
#include "game/game/world/WorldLayout.hpp"
#include "game/game/world/WorldRules.hpp"

namespace com::marrowjet::haf {

using namespace world;
using physics::Interaction;
using physics::InteractionPhase;
using physics::InteractionType;

namespace {

constexpr physics::Material WALL{1.1, 0, 0, 1, 0};

// The solids are far thicker than they look. A heavy dinosaur can press an egg deep into one, and an egg that
// passed the middle would come out on the other side.
constexpr double THICKNESS = 1000;
// Spans x -1360 to 1360 and y -1600 to 2640, so the solids cut from its edges have their inner
// faces exactly on the field's sides, its far end and the bench's bottom.
constexpr Rect OUTSIDE = Rect::fromEdges(FIELD.x, FIELD.y, FIELD.right(), BENCH_BOTTOM).inflated(THICKNESS, THICKNESS);
constexpr Rect LEFT_WALL{OUTSIDE.x, OUTSIDE.y, THICKNESS, OUTSIDE.height};
constexpr Rect RIGHT_WALL{FIELD.right(), OUTSIDE.y, THICKNESS, OUTSIDE.height};
constexpr Rect FAR_WALL{OUTSIDE.x, OUTSIDE.y, OUTSIDE.width, THICKNESS};
constexpr Rect FLOOR{OUTSIDE.x, BENCH_BOTTOM, OUTSIDE.width, THICKNESS};
// Covers y 500 to 900, so the throw line at 640 lies inside it.
constexpr Rect GATE{OUTSIDE.x, FIELD.bottom(), OUTSIDE.width, 400};

constexpr Rect BUILD_AREA{-500, BENCH_TOP - 200, 1000, 1000};
constexpr Rect SLOPE{-500, -900, 1000, 350};
constexpr Rect PUSH_UP_AREA{-500, 500, 1000, 1000};
constexpr Point PUSH_UP_IMPULSE{0, -15};

std::shared_ptr<physics::Body> makeFixed(physics::Tags tags, std::vector<physics::Shape> shapes) {
    auto body = std::make_shared<physics::Body>(physics::BodyType::Static, std::move(shapes));
    body->tags = tags;
    return body;
}

physics::Shape solid(const Rect& rect) {
    return physics::Shape::box(rect, WALL);
}

physics::Shape ghost(const Rect& rect) {
    physics::Shape shape = physics::Shape::box(rect);
    shape.filter = physics::NO_COLLISIONS;
    return shape;
}

physics::Shape sensor(const Rect& rect) {
    physics::Shape shape = ghost(rect);
    shape.sensor = true;
    return shape;
}

// Y grows towards the bench, so a positive normal belongs to a body on the bench side, which may
// pass. One that comes back from the field is stopped.
physics::CollisionDecision letThroughFromBelow(const physics::Body& /*gate*/, const physics::Body& /*other*/,
                                               Point normal) {
    return normal.y > 0 ? physics::CollisionDecision::Ignore : physics::CollisionDecision::Accept;
}

// Measures a bone just once, while `overlapSize` still has its starting value. `Hand` later
// divides by this area to judge a fit, and it stands for the whole bone only if the bone lies
// wholly inside the build area at that first meeting.
void measureBone(const Interaction& meeting) {
    const auto bone = AbstractPhysObj::ownerOf<BonePhysObj>(meeting.second);
    if (bone && bone->overlapSize == BonePhysObj::startingOverlapSize) {
        bone->overlapSize = totalArea(meeting.overlaps);
    }
}

} // namespace

// The listeners hold `this`, so the channel must not move while `_lifetime` lasts.
Channel::Channel(physics::Space& space) : _space(space), _pushUpArea(makeFixed(TAG_PUSH_UP, {sensor(PUSH_UP_AREA)})) {
    space.add(makeFixed(0, {solid(LEFT_WALL), solid(RIGHT_WALL), solid(FAR_WALL), solid(FLOOR)}));
    space.add(makeFixed(TAG_GATE, {solid(GATE)}));
    space.add(makeFixed(TAG_BUILD, {ghost(BUILD_AREA)}));
    space.add(makeFixed(TAG_SLOPE, {sensor(SLOPE)}));

    space.judgeCollisions(TAG_GATE, physics::ANY_BODY, letThroughFromBelow);
    space.on(InteractionPhase::Begin, InteractionType::Fluid, TAG_BUILD, TAG_BONE).add(_lifetime, measureBone);
    space.on(InteractionPhase::Ongoing, InteractionType::Sensor, TAG_SLOPE, TAG_DINOSAUR | TAG_EGG | TAG_COIN)
        .add(_lifetime, [this](const Interaction& meeting) {
            if (const Point origin = meeting.second.position(); pushing) {
                meeting.second.applyGradualImpulse(slopeImpulse(origin.y), origin);
            }
        });
    space.on(InteractionPhase::Ongoing, InteractionType::Sensor, TAG_PUSH_UP, TAG_DINOSAUR)
        .add(_lifetime, [this](const Interaction& meeting) {
            // The next head reaches the bench, and so this area, before the push ends.
            const auto dinosaur = AbstractPhysObj::ownerOf<DinoPhysObj>(meeting.second);
            if (pushing && dinosaur && dinosaur->thrown) {
                meeting.second.applyGradualImpulse(PUSH_UP_IMPULSE, meeting.second.position());
            }
        });
}

void Channel::setPushUp(bool on) {
    if (on) {
        _space.add(_pushUpArea);
    } else {
        // Only the space gives up the body; `_pushUpArea` keeps it for the next throw.
        _space.remove(*_pushUpArea);
    }
}

} // namespace com::marrowjet::haf
