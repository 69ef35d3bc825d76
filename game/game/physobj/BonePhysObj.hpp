#pragma once

#include "game/game/physobj/AbstractPhysObj.hpp"
#include "platform/gpu/Image.hpp"

namespace com::marrowjet::haf {

struct BoneData;

/// A bone on the bench. While loose it passes through everything and only reports what it overlaps; once it is
/// screwed on, its solid shapes and its pictures are the dinosaur's.
class BonePhysObj : public AbstractPhysObj {
public:
    static constexpr double startingOverlapSize = 100000000;

    /// `tracedBody` is solid and lies on the bone's spot.
    BonePhysObj(std::shared_ptr<physics::Body> tracedBody, const BoneData& data);
    ~BonePhysObj() override;

    void createGraphic() override;
    void update() override;
    /// The glow goes too. Does nothing once the bone is screwed on.
    void leavePlay() override;

    void returnToOrigin();
    void showGlow(std::uint32_t colour);
    void hideGlow();

    const BoneData& boneData;
    /// Its bench slot, 1 to 4.
    int bonePos = 0;
    double originX = 0;
    double originY = 0;
    /// The solid twin of `body`, in no world.
    const std::shared_ptr<physics::Body> extraBody;
    bool placed = false;
    /// Its area, from its first step on the bench.
    double overlapSize = startingOverlapSize;
    /// At its latest fit, enough of it stuck out of the dinosaur to count.
    bool valid = false;
    /// The level shows it just below `graphic`.
    std::shared_ptr<gpu::Image> glow;
};

} // namespace com::marrowjet::haf
