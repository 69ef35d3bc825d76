/*
 * Drags one thing at a time by a spring joint that stays in the space throughout and is idle while
 * its body is null. `grab` fills the joint; from then on, the meetings of a held bone with an
 * unthrown dinosaur keep the attach point and the verdict on the fit up to date. `release` uses
 * the attach point to screw the bone on, then ends in `letGo`, which clears whatever is still
 * held. An attach point exists only while a bone is held.
 */
#include "game/game/world/Hand.hpp"

#include "game/audio/Sfx.hpp"
#include "game/game/world/WorldLayout.hpp"
#include "game/game/world/WorldRules.hpp"

#include <utility>

namespace com::marrowjet::haf {

using namespace world;
using physics::Interaction;
using physics::InteractionPhase;
using physics::InteractionType;

namespace {

constexpr double GRAB_RADIUS = 30;
constexpr double GRAB_FORCE = 100000;
constexpr double GRAB_FREQUENCY = 7;
constexpr double AUDIBLE_THROW_SPEED = 10;

constexpr std::uint32_t VALID_COLOUR = 0x00997D;
constexpr std::uint32_t INVALID_COLOUR = 0xFBA402;
constexpr int SCREW_SOUNDS = 3;

} // namespace

Hand::Hand(physics::Space& space, WorldSignals& signals)
    : _space(space),
      _signals(signals),
      _joint(std::make_shared<physics::PivotJoint>(physics::PivotJoint{GRAB_FORCE, GRAB_FREQUENCY})) {
    space.addJoint(_joint);
    space.on(InteractionPhase::Ongoing, InteractionType::Fluid, TAG_BONE, TAG_DINOSAUR)
        .add(_lifetime, [this](const Interaction& meeting) {
            if (isHeldBoneOnDinosaur(meeting)) {
                judgeFit(meeting.overlaps);
            }
        });
    space.on(InteractionPhase::End, InteractionType::Fluid, TAG_BONE, TAG_DINOSAUR)
        .add(_lifetime, [this](const Interaction& meeting) {
            if (isHeldBoneOnDinosaur(meeting)) {
                clearFit();
            }
        });
}

void Hand::grab(bool mayTakeBareHead) {
    letGo();
    for (const auto& body : _space.bodiesInCircle(_joint->worldAnchor, GRAB_RADIUS)) {
        if (auto bone = AbstractPhysObj::ownerOf<BonePhysObj>(*body)) {
            takeBone(std::move(bone));
            return;
        }
        // Eggs and other bodies within reach are passed over, but an unthrown dinosaur ends the
        // search even when it may not be taken.
        if (const auto dinosaur = AbstractPhysObj::ownerOf<DinoPhysObj>(*body); dinosaur && !dinosaur->thrown) {
            if (mayTakeBareHead || !dinosaur->bones.empty()) {
                takeDinosaur(*dinosaur);
            } else {
                _signals.onShowDragArrows.dispatch();
            }
            return;
        }
    }
}

void Hand::hold(const std::shared_ptr<physics::Body>& body) {
    _joint->body = body;
    // Pins the body at the spot the finger touched, so that its origin does not jump to the
    // finger.
    _joint->bodyAnchor = body->worldToLocal(_joint->worldAnchor);
    playSfx("pickupbone");
}

void Hand::takeBone(std::shared_ptr<BonePhysObj> bone) {
    _currentBone = std::move(bone);
    hold(_currentBone->body);
    if (gpu::Sprite* const layer = _currentBone->graphic->parent()) {
        layer->addChild(_currentBone->graphic);
    }
    _signals.onBonePickUpDown.dispatch(_currentBone->boneData, true);
}

void Hand::takeDinosaur(DinoPhysObj& dinosaur) {
    hold(dinosaur.body);
    _holdsDinosaur = true;
    dinosaur.setScale(GRAB_SCALE);
    _signals.onDinoPickUpDown.dispatch(true);
}

void Hand::release(DinoPhysObj* dinosaur) {
    // The speed must be read before `letGo`, which empties the joint.
    if (_holdsDinosaur && _joint->body->velocity().length() > AUDIBLE_THROW_SPEED) {
        playSfx("throwdinosaur");
    }
    // A bone that fits badly is screwed on too, and its `valid` keeps the last verdict. `screwOn`
    // empties `_currentBone`, so the `letGo` below does not send the bone back to its spot.
    if (_attachPoint && dinosaur != nullptr) {
        screwOn(*dinosaur);
    }
    letGo();
}

void Hand::screwOn(DinoPhysObj& dinosaur) {
    // Once `_currentBone` is empty, the bone's further meetings with the dinosaur are ignored, so
    // none of them can reset its `valid`.
    const std::shared_ptr<BonePhysObj> bone = std::exchange(_currentBone, nullptr);
    // The offset from the dinosaur's origin in world axes: a touch at (10, 1400) on a body at (0,
    // 1420) gives (10, -20).
    const Point nail = *std::exchange(_attachPoint, std::nullopt) - dinosaur.body->position();
    playRandomSfx("connectbone", SCREW_SOUNDS);
    dinosaur.addBone(bone, nail);
    bone->hideGlow();
    _signals.onConstruction.dispatch(bone->bonePos);
}

void Hand::letGo() {
    _joint->body = nullptr;
    _holdsDinosaur = false;
    if (_currentBone) {
        // Must come before the exchange, because `clearFit` works on `_currentBone`. The signals
        // come after it, so listeners already find the hand empty.
        clearFit();
        const std::shared_ptr<BonePhysObj> bone = std::exchange(_currentBone, nullptr);
        bone->returnToOrigin();
        _signals.onBonePickUpDown.dispatch(bone->boneData, false);
        _signals.onShowDragArrows.dispatch();
    }
}

bool Hand::isHeldBoneOnDinosaur(const Interaction& meeting) const {
    // The listeners name the bone's tag first, so `first` is the bone. Other loose bones may touch
    // the dinosaur as well, and only the held one counts.
    if (!_currentBone || _currentBone->body.get() != &meeting.first) {
        return false;
    }
    const auto dinosaur = AbstractPhysObj::ownerOf<DinoPhysObj>(meeting.second);
    return dinosaur && !dinosaur->thrown;
}

void Hand::judgeFit(const std::vector<physics::Region>& overlaps) {
    // Needs at least one region. With several, the first one places the nail, while the verdict
    // below takes them all together.
    _attachPoint = overlaps.front().centroid;
    const bool valid = isValidFit(totalArea(overlaps), _currentBone->overlapSize);
    // Sounds only when the verdict changes, not at each step. `clearFit` sets it to false, so a
    // good fit dings again after the bone has left the dinosaur and come back.
    if (std::exchange(_currentBone->valid, valid) != valid) {
        playSfx(valid ? "bonus activate ding" : "bonus deactivate");
    }
    _currentBone->showGlow(valid ? VALID_COLOUR : INVALID_COLOUR);
    _signals.onBoneValid.dispatch(valid);
}

void Hand::clearFit() {
    _attachPoint.reset();
    _currentBone->valid = false;
    _currentBone->hideGlow();
}

} // namespace com::marrowjet::haf
