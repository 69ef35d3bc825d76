#pragma once

#include "game/game/TargetArea.hpp"

namespace com::marrowjet::haf {

class MarkedPhysObj;

/// The level's layer with its two zones, and the rules that concern both. They start off the field.
class TargetZones : public gpu::Sprite {
public:
    /// Which zones hold something.
    struct Membership {
        bool good = false;
        bool bad = false;
    };

    TargetZones();

    /// Once a frame.
    void update();

    /// Spawns both zones at new places, apart from each other. With changes they also take new shapes and sizes,
    /// and the bad one is enabled and grows.
    void pickRandomTargets(bool allowChanges = false);

    /// Shows on an egg or a coin which zones it touches.
    void mark(MarkedPhysObj& object, double radius) const;

    [[nodiscard]] Membership membership(const DinoPhysObj& dinosaur, const GamePhysics& world) const;

    /// Each frame of the throw stage: a dinosaur that has just entered the good zone grows it by its
    /// `scoreGrowFactor`, unless it would then touch the bad one.
    void growGoodZone(DinoPhysObj& dinosaur, bool inGood);

    const std::shared_ptr<TargetArea> bad;
    const std::shared_ptr<TargetArea> good;

private:
    double _extraBadSize = 0;
};

} // namespace com::marrowjet::haf
