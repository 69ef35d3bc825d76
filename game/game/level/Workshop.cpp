/*
 * Manages the pieces on the bench: it creates heads and bones, keeps the stock of each slot, and
 * answers the physics callbacks for picking up, putting down and screwing on. Each callback passes
 * the event on to the hints, the construction area, the preview and the camera. Loose bones are in
 * _bones and the round's dinosaurs in _dinosaurs, whose last entry is the one being built. Stock
 * falls only in onConstruction, which then puts the next bone in the same slot.
 */
#include "game/game/level/Workshop.hpp"

#include "game/game/data/GameData.hpp"
#include "game/game/level/Bonuses.hpp"
#include "game/game/level/Hints.hpp"
#include "game/game/level/LevelCamera.hpp"

#include <algorithm>
#include <utility>

namespace com::marrowjet::haf {
namespace {

// In slot order, upper pair first: slots 1 and 3 are on the left, 2 and 4 on the right.
constexpr std::array<Point, ConstructionArea::SLOTS> SLOT_PLACES{
    Point{-280, 790 + world::ALLEY_LENGTH},
    Point{280, 790 + world::ALLEY_LENGTH},
    Point{-280, 960 + world::ALLEY_LENGTH},
    Point{280, 960 + world::ALLEY_LENGTH},
};

/// A held bone is not drawn above this, where it would cover the preview.
constexpr double HELD_BONE_TOP = 1200;

// Slots count from 1. A slot of 0 would wrap to a huge index, which the callers' at() refuses.
std::size_t indexOf(int slot) {
    return static_cast<std::size_t>(slot - 1);
}

void dropSilently(AbstractPhysObj& object) {
    object.hide();
    object.drop(false);
}

} // namespace

// Sets up the stock but creates no pieces. Those come with addHead and addBones.
Workshop::Workshop(GamePhysics& physicsWorld, LevelScene& scene, LevelCamera& camera, Hints& hints)
    : _physics(physicsWorld), _scene(scene), _constructionArea(*scene.bench), _camera(camera), _hints(hints) {
    _physics.onBonePickUpDown.add(_lifetime, [this](const BoneData& bone, bool up) { onBonePickUpDown(bone, up); });
    _physics.onBoneValid.add(_lifetime, [this](bool valid) { _constructionArea.setBonusValid(valid); });
    _physics.onConstruction.add(_lifetime, [this](int slot) { onConstruction(slot); });
    _physics.onDinoPickUpDown.add(_lifetime, [this](bool up) { onDinoPickUpDown(up); });
    refillSlots();
}

void Workshop::updatePreview() {
    if (_scene.preview->isShown() && currentDinosaur() != nullptr) {
        _scene.preview->drawSecondDino(*currentDinosaur(), _physics.currentBone());
    }
}

void Workshop::updateBones() {
    for (const auto& bone : _bones) {
        bone->update();
    }
    if (BonePhysObj* const held = _physics.currentBone()) {
        // Has to follow the update above, which may move the picture. As y grows downwards, a bone
        // held at 1100 is drawn at 1200; only the picture and its glow are held back, not the
        // body.
        held->graphic->setY(std::max(held->graphic->y(), HELD_BONE_TOP));
        held->glow->setY(held->graphic->y());
    }
}

void Workshop::addHead(int headSlot, bool dropIn) {
    // Head slots count from 0, unlike bone slots, so there is no indexOf here. The ID must be
    // known to GameData, as the result is dereferenced at once.
    const BoneData& head = *GameData::getBoneDataFromBoneID(GameData::heads.at(static_cast<std::size_t>(headSlot)));
    const auto dinosaur = _dinosaurs.emplace_back(_physics.createDinosaur(head, world::HOME));
    dinosaur->graphic->setPosition(world::HOME);
    _scene.dinosaurs->addChild(dinosaur->graphic);
    if (dropIn) {
        dropSilently(*dinosaur);
    }

    const Point corner = dinosaur->headCorner();
    // The dinosaur and both places in GameData are given the same layout, so they go on describing
    // one dinosaur as it grows.
    dinosaur->layout = std::make_shared<DinoLayout>(head.boneID, corner.x, corner.y);
    GameData::currentDinoLayout = dinosaur->layout;
    GameData::dinoLayouts(headSlot).push_back(dinosaur->layout);

    // Makes the next touch file this head's icon, as it did for the head before.
    _isFirstBonePickedUp = false;
    _constructionArea.resetBonus();
    _constructionArea.showBonus(bonusOf(head).type);
}

void Workshop::addBone(int slot) {
    // An empty slot stays empty. Adding a bone does not use up stock, so a bone that is thrown
    // away unused costs nothing.
    if (bonesLeft(slot) <= 0) {
        return;
    }
    const BoneData& part = *GameData::getBoneDataFromBoneID(GameData::bones.at(indexOf(slot)));
    const auto bone = _bones.emplace_back(_physics.createBone(part, SLOT_PLACES.at(indexOf(slot))));
    bone->bonePos = slot;
    // Added before the picture so that the glow lies beneath it.
    _scene.shakeLayer->addChild(bone->glow);
    _scene.shakeLayer->addChild(bone->graphic);
    dropSilently(*bone);
}

void Workshop::addBones() {
    for (int slot = 1; slot <= ConstructionArea::SLOTS; ++slot) {
        addBone(slot);
    }
}

void Workshop::refillSlots() {
    for (int slot = 1; slot <= ConstructionArea::SLOTS; ++slot) {
        bonesLeft(slot) = ConstructionArea::BONES_PER_SLOT;
        _constructionArea.setRemainingBones(slot, bonesLeft(slot));
    }
}

void Workshop::onThrow() {
    _hints.onThrow();
    _constructionArea.throwDino();
    _constructionArea.slideBonuses();
    // Lets go of the loose bones only. The dinosaurs are kept until removeDinosaurs.
    _bones.clear();
}

void Workshop::removeDinosaurs() {
    _dinosaurs.clear();
}

// The pointer is borrowed from _dinosaurs and must not be kept past removeDinosaurs.
DinoPhysObj* Workshop::currentDinosaur() const {
    return _dinosaurs.empty() ? nullptr : _dinosaurs.back().get();
}

const BoneData* Workshop::partOfIcon(int icon) const {
    const DinoPhysObj* const dinosaur = currentDinosaur();
    if (dinosaur == nullptr) {
        return nullptr;
    }
    if (icon == 1) {
        return &dinosaur->headData;
    }
    // Icon 1 is the head, so icon 2 is bones[0] and icon 4 is bones[2]. An icon of 0 wraps to a
    // huge index and fails the range check, which gives null.
    const auto index = static_cast<std::size_t>(icon - 2);
    const bool counts = index < dinosaur->bones.size() && dinosaur->bones[index]->valid;
    return counts ? &dinosaur->bones[index]->boneData : nullptr;
}

void Workshop::onBonePickUpDown(const BoneData& bone, bool up) {
    // Comes before showBonus, so that the head's icon is filed before the bone's takes its place.
    fileHeadIcon();
    _hints.onBonePickUpDown(up);
    _camera.canDrag = !up && !_hints.isTeachingToBuild();
    if (up) {
        _constructionArea.pickUpBone(bone.boneID);
        _constructionArea.showBonus(bonusOf(bone).type);
        _scene.preview->showSecondDino();
    } else {
        _constructionArea.putDownBone();
        _constructionArea.hideBonus();
        hidePreview();
    }
}

void Workshop::onConstruction(int slot) {
    // The placed bone leaves the loose ones first, so updateBones no longer handles it.
    std::erase_if(_bones, [](const auto& bone) { return bone->placed; });
    _constructionArea.showConstructuion();
    _constructionArea.addBonus();
    _constructionArea.putDownBone();
    hidePreview();
    _camera.canDrag = true;
    // Must come before addBone, which checks the new count: when the last bone is used, the slot
    // stays empty.
    _constructionArea.setRemainingBones(slot, --bonesLeft(slot));
    addBone(slot);
    _hints.onBoneScrewedOn();
}

void Workshop::onDinoPickUpDown(bool up) {
    _hints.onDinoPickUpDown(up);
    _camera.canDrag = !up;
    if (up) {
        fileHeadIcon();
        _constructionArea.pickUpDino();
    } else {
        _constructionArea.putDownDino();
        // The view may have followed the dinosaur away from the bench, so it is brought back at
        // once.
        _camera.jumpToBench();
    }
}

/// The head's icon is shown large until the player first touches something.
void Workshop::fileHeadIcon() {
    if (!std::exchange(_isFirstBonePickedUp, true)) {
        _constructionArea.addBonus();
    }
}

void Workshop::hidePreview() {
    // Draws once more, so that the preview's last picture shows the dinosaur as it is now.
    updatePreview();
    _scene.preview->hideSecondDino();
}

// Returns a reference, through which refillSlots sets the count and onConstruction lowers it.
int& Workshop::bonesLeft(int slot) {
    return _boneCounts.at(indexOf(slot));
}

} // namespace com::marrowjet::haf
