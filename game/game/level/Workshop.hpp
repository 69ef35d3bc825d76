#pragma once

#include "game/game/GamePhysics.hpp"
#include "game/game/level/LevelScene.hpp"

#include <array>

namespace com::marrowjet::haf {

class Hints;
class LevelCamera;

/// The build stage: puts heads and bones on the bench, keeps the round's dinosaurs, and answers what the player's
/// hand does with the bench's icons, the preview and the hints.
class Workshop {
public:
    using Dinosaurs = std::vector<std::shared_ptr<DinoPhysObj>>;
    using Bones = std::vector<std::shared_ptr<BonePhysObj>>;

    Workshop(GamePhysics& physicsWorld, LevelScene& scene, LevelCamera& camera, Hints& hints);

    /// Each frame, before the world steps.
    void updatePreview();
    /// Each frame, after it has.
    void updateBones();

    /// The loadout's head of that slot, from 0, becomes the current dinosaur.
    void addHead(int headSlot, bool dropIn);
    /// Does nothing when the slot's bones are used up.
    void addBone(int slot);
    void addBones();
    /// Gives every slot its bones back, for a new round.
    void refillSlots();

    /// The loose bones leave play.
    void onThrow();
    void removeDinosaurs();

    /// The round's dinosaurs, in the order of their building.
    [[nodiscard]] const Dinosaurs& dinosaurs() const { return _dinosaurs; }
    /// The one being built or last thrown; null between two rounds.
    [[nodiscard]] DinoPhysObj* currentDinosaur() const;
    [[nodiscard]] const Bones& looseBones() const { return _bones; }
    /// The part whose bonus that icon of the bench stands for; null for a bone that does not count.
    [[nodiscard]] const BoneData* partOfIcon(int icon) const;

private:
    void onBonePickUpDown(const BoneData& bone, bool up);
    void onConstruction(int slot);
    void onDinoPickUpDown(bool up);
    void fileHeadIcon();
    void hidePreview();
    [[nodiscard]] int& bonesLeft(int slot);

    GamePhysics& _physics;
    LevelScene& _scene;
    ConstructionArea& _constructionArea;
    LevelCamera& _camera;
    Hints& _hints;

    Dinosaurs _dinosaurs;
    Bones _bones;
    std::array<int, ConstructionArea::SLOTS> _boneCounts{};
    bool _isFirstBonePickedUp = false;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
