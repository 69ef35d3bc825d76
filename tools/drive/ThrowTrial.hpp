#pragma once

#include "game/game/GamePhysics.hpp"
#include "game/game/world/LiveBonuses.hpp"
#include "game/game/zones/TargetZones.hpp"

namespace drive {

namespace haf = com::marrowjet::haf;
using platform::Point;

/// Reads the baked assets and their catalogue, for those who use the game's parts without launching the game.
void useBakedAssets();

/// The field without the level around it, for putting the physics through throws that no player would think of.
/// Dinosaurs are built from random pieces of the catalogue and thrown by touches alone; `platform::Random` decides.
class ThrowTrial {
public:
    struct Plan {
        int bones = 0;
        double massFactor = 1;
        Point fling; ///< How far the finger moves in each frame.
        int nudges = 0;

        /// Ordinary in the main; one in four is violent, and one in four as light or as heavy as can be.
        [[nodiscard]] static Plan random();
    };

    /// What went wrong, counted in throws, and how the throws went.
    struct Tally {
        int throws = 0;
        int escapes = 0;   ///< Something that had been on the field was found beyond a wall or the gate.
        int endless = 0;   ///< Not at rest well after the time limit.
        int overdue = 0;   ///< Brought to rest by the time limit.
        int fellShort = 0; ///< The dinosaur came to rest before it was wholly through the gate.
        std::vector<int> frames;
    };

    /// Plays rounds of three random throws, each round on a fresh field.
    [[nodiscard]] static Tally run(std::uint64_t seed, int throws);

    ThrowTrial(int eggs, int coins);

    /// Builds a dinosaur, throws it and plays until all is at rest.
    void play(const Plan& plan, Tally& tally);

    /// Holds every picture, in the level's order.
    const std::shared_ptr<haf::gpu::Sprite> field;
    /// Sent around each tick from the throw to the rest, for those who measure.
    platform::Signal<> onBeforeTick;
    platform::Signal<> onAfterTick;

private:
    void tick();
    void touch(haf::gpu::TouchPhase phase, Point point);
    void screwOnRandomBone();
    void fling(Point step);
    [[nodiscard]] bool hasEscape(double allowance);

    haf::GamePhysics _physics;
    haf::LiveBonuses _bonuses;
    std::shared_ptr<haf::TargetZones> _zones;
    haf::LiveBonuses::Eggs _eggs;
    haf::LiveBonuses::Coins _coins;
    std::vector<std::shared_ptr<haf::DinoPhysObj>> _dinosaurs;
    std::vector<const haf::physics::Body*> _entered; ///< The dinosaurs that have been wholly through the gate.
    std::shared_ptr<haf::BonePhysObj> _looseBone;
    Point _finger;
    bool _bonusesOn = false;
    bool _atRest = false;
    platform::Lifetime _lifetime;
};

} // namespace drive
