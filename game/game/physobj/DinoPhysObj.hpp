#pragma once

#include "game/game/physobj/BonePhysObj.hpp"
#include "platform/gpu/Sprite.hpp"

namespace com::pellbrook::flan {
class FlAnPlayer;
}

namespace com::marrowjet::haf {

class DinoLayout;

/// A skull with the bones that have been screwed onto it: built, thrown, scored, and at last carried off or lost.
class DinoPhysObj : public AbstractPhysObj {
public:
    DinoPhysObj(std::shared_ptr<physics::Body> tracedBody, const BoneData& head);
    ~DinoPhysObj() override;

    void createGraphic() override;
    void update() override;

    /// Tints every glow and makes it visible within the `glow` layer.
    void setColor(std::uint32_t colour);

    /// Screws the bone on where its picture lies, and records it in `GameData::currentDinoLayout`.
    /// `nail` is the screw's place, from the body's position.
    void addBone(std::shared_ptr<BonePhysObj> bone, Point nail);

    /// Of body and picture alike, about the body's origin.
    [[nodiscard]] double scale() const { return _scale; }
    void setScale(double newScale);

    /// Each of these two moves the picture for one frame; call it before `update`.
    void rattle();
    /// The body is parked outside the walls, where it meets nothing.
    void followPtera(const gpu::DisplayObject& ptera);

    /// The top-left corner of the head's picture, in the dinosaur's coordinates.
    [[nodiscard]] Point headCorner() const;

    /// The parts whose bonuses count: the head, then each valid bone in the order they were screwed on.
    [[nodiscard]] const std::vector<const BoneData*>& validParts() const { return _validParts; }

    const BoneData& headData;
    /// Its worth: 1, and 1 more for each valid bone.
    int score = 1;
    double massFactor = 1;
    double scoreGrowFactor = 1;
    bool inGoodTarget = false;
    bool thrown = false;
    /// Frames of rattling left; the level counts it down.
    int rattleCount = 0;
    std::shared_ptr<DinoLayout> layout;
    std::vector<std::shared_ptr<BonePhysObj>> bones;

    /// From bottom to top. `glow` is hidden until the level shows it.
    std::shared_ptr<gpu::Sprite> glow;
    std::shared_ptr<gpu::Sprite> boneLayer;
    std::shared_ptr<gpu::Sprite> screwLayer;

private:
    void addScrew(Point position);
    void updateMagnetEffect();

    std::vector<const BoneData*> _validParts;
    std::shared_ptr<gpu::Image> _head;
    std::vector<std::shared_ptr<gpu::Image>> _glows;
    std::vector<std::unique_ptr<flan::FlAnPlayer>> _screws;
    std::unique_ptr<flan::FlAnPlayer> _magnet;
    double _scale = 1;
    bool _wasMagnet = false;
    bool _wasRepel = false;
    bool _parked = false;
};

} // namespace com::marrowjet::haf
