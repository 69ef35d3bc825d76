#pragma once

#include "game/game/physobj/DinoPhysObj.hpp"
#include "game/game/world/WorldSignals.hpp"
#include "platform/physics/PivotJoint.hpp"
#include "platform/physics/Space.hpp"

namespace com::marrowjet::haf {

/// The player's finger in the world. It drags a loose bone or the dinosaur on a spring, judges how a held bone fits,
/// and screws it on when it is let go.
class Hand {
public:
    /// The dinosaur shrinks to this when it is picked up, and stays so once it is thrown.
    static constexpr double GRAB_SCALE = 0.7;

    Hand(physics::Space& space, WorldSignals& signals);

    void moveTo(Point point) { _joint->worldAnchor = point; }

    /// Takes the nearest thing within reach that can be dragged, if any.
    void grab(bool mayTakeBareHead);

    /// The finger lifts: a bone is screwed onto `dinosaur` if it touches it, and otherwise goes back to its spot.
    void release(DinoPhysObj* dinosaur);

    /// Loses hold without the player's doing: a bone goes back to its spot wherever it is.
    void letGo();

    [[nodiscard]] BonePhysObj* heldBone() const { return _currentBone.get(); }
    [[nodiscard]] bool holdsDinosaur() const { return _holdsDinosaur; }

private:
    void hold(const std::shared_ptr<physics::Body>& body);
    void takeBone(std::shared_ptr<BonePhysObj> bone);
    void takeDinosaur(DinoPhysObj& dinosaur);
    void screwOn(DinoPhysObj& dinosaur);
    [[nodiscard]] bool isHeldBoneOnDinosaur(const physics::Interaction& meeting) const;
    void judgeFit(const std::vector<physics::Region>& overlaps);
    void clearFit();

    physics::Space& _space;
    WorldSignals& _signals;
    std::shared_ptr<physics::PivotJoint> _joint;
    std::shared_ptr<BonePhysObj> _currentBone;
    std::optional<Point> _attachPoint; ///< While the held bone overlaps the dinosaur.
    bool _holdsDinosaur = false;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
