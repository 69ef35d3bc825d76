/*
 * Works out how strongly a dinosaur's parts pull or repel, and applies that to the coins and eggs
 * for one frame. `update` keeps a countdown for each dinosaur and calls `apply` while it runs;
 * `apply` itself keeps no state and can be used alone. The outcome is also left in the `isMagnet`
 * and `isRepel` flags of the objects.
 */
#include "game/game/world/LiveBonuses.hpp"

#include "game/game/GamePhysics.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/level/Bonuses.hpp"

namespace com::marrowjet::haf {

namespace {

constexpr double ACTIVE_SPEED = 35;
constexpr int LINGERING_FRAMES = 50;

/// Each further part of one type acts at this share of the one before.
constexpr double DECAY = 8.0 / 15;
constexpr double MAGNET_STRENGTH = 1.6;
constexpr double REPEL_STRENGTH = -4;
constexpr double REPEL_MIN_RADIUS = 100;

/// What the dinosaur's parts of one bonus type come to together; 0 when it has none.
double combinedStrength(const DinoPhysObj& dinosaur, int bonusType) {
    double total = 0;
    double share = 1;
    for (const BoneData* part : dinosaur.validParts()) {
        if (const Bonus bonus = bonusOf(*part); bonus.type == bonusType) {
            total += bonus.strength * share;
            // Three parts of strength 1 come to 1 + 0.533 + 0.284, about 1.82. The order of the
            // parts matters when their strengths differ, as the first counts in full.
            share *= DECAY;
        }
    }
    return total;
}

template <typename Objects>
void attractAll(const Objects& objects, DinoPhysObj& dinosaur, int bonusType) {
    const double strength = MAGNET_STRENGTH * combinedStrength(dinosaur, bonusType);
    if (strength == 0) {
        return;
    }
    for (const auto& object : objects) {
        // The object's flag is set anew for each frame of pull, whereas the dinosaur's is only
        // ever raised here, so one object in reach is enough.
        object->isMagnet = GamePhysics::attractBody(*object->body, dinosaur.body->position(), strength);
        dinosaur.isMagnet |= object->isMagnet;
    }
}

void repelAll(const LiveBonuses::Eggs& eggs, DinoPhysObj& dinosaur) {
    const double strength = REPEL_STRENGTH * combinedStrength(dinosaur, GameData::BONUS_EGG_REPEL);
    if (strength == 0) {
        return;
    }
    for (const auto& egg : eggs) {
        dinosaur.isRepel |= GamePhysics::attractBody(*egg->body, dinosaur.body->position(), strength, REPEL_MIN_RADIUS);
    }
}

} // namespace

void LiveBonuses::update(std::size_t index, DinoPhysObj& dinosaur, const Coins& coins, const Eggs& eggs) {
    // `at` throws for an index beyond the five slots.
    int& framesLeft = _activeBonusTimeouts.at(index);
    if (dinosaur.body->velocity().length() > ACTIVE_SPEED) {
        // Each fast frame refills the countdown, so the parts act for exactly 50 slow frames after
        // the last fast one.
        framesLeft = LINGERING_FRAMES;
    } else if (framesLeft > 0) {
        --framesLeft;
    } else {
        return;
    }
    apply(dinosaur, coins, eggs);
}

void LiveBonuses::apply(DinoPhysObj& dinosaur, const Coins& coins, const Eggs& eggs) {
    attractAll(coins, dinosaur, GameData::BONUS_COIN_MAGNET);
    // An egg can be both pulled and repelled in one frame, as the two passes are independent.
    attractAll(eggs, dinosaur, GameData::BONUS_EGG_MAGNET);
    repelAll(eggs, dinosaur);
}

} // namespace com::marrowjet::haf
