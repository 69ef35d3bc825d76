/*
 * Places the good and the bad zone, tells which of them a body touches, and lets the good one grow
 * during a throw. The zones must not overlap, so both placing and growing check one against the
 * other. Until the first `pickRandomTargets` both wait far off the field.
 */
#include "game/game/zones/TargetZones.hpp"

#include "game/game/physobj/DinoPhysObj.hpp"
#include "game/game/physobj/MarkedPhysObj.hpp"

#include <utility>

namespace com::marrowjet::haf {

namespace {

constexpr double OFF_FIELD_X = 3000;
constexpr double DINOSAUR_RADIUS = 300;

} // namespace

TargetZones::TargetZones() : bad(add<TargetArea>(false)), good(add<TargetArea>(true)) {
    bad->setX(OFF_FIELD_X);
    good->setX(OFF_FIELD_X);
}

void TargetZones::update() {
    bad->update();
    good->update();
}

void TargetZones::pickRandomTargets(bool allowChanges) {
    if (allowChanges) {
        bad->setEnabled(true);
        bad->setIsRect(drawZoneIsRect());
        good->setIsRect(drawZoneIsRect());
        _extraBadSize = nextExtraBadSize(_extraBadSize);
        bad->setSize(drawZoneSize() + _extraBadSize);
        good->setSize(drawZoneSize());
    }
    bad->reset();
    good->reset();
    // The bad zone is placed first and then stays put; only the good one is drawn again until they
    // are apart.
    bad->setPosition(drawZonePosition(bad->isRect()));
    // Even the largest bad zone leaves room for the largest good one.
    do {
        good->setPosition(drawZonePosition(good->isRect()));
    } while (bad->overlapsTarget(*good));
}

void TargetZones::mark(MarkedPhysObj& object, double radius) const {
    object.showGood(good->isIn(*object.body, radius));
    object.showBad(bad->isIn(*object.body, radius));
}

TargetZones::Membership TargetZones::membership(const DinoPhysObj& dinosaur, const GamePhysics& world) const {
    return {good->isIn(*dinosaur.body, DINOSAUR_RADIUS, &world), bad->isIn(*dinosaur.body, DINOSAUR_RADIUS, &world)};
}

void TargetZones::growGoodZone(DinoPhysObj& dinosaur, bool inGood) {
    // The flag is stored even when nothing grows, so staying inside counts once, while leaving and
    // coming back counts again.
    const bool wasInGood = std::exchange(dinosaur.inGoodTarget, inGood);
    if (!inGood || wasInGood) {
        return;
    }
    const double oldSize = good->size();
    // The overlap test reads the zone's own size, so the new size is tried on the zone and taken
    // back if it does not fit.
    good->setSize(oldSize * dinosaur.scoreGrowFactor);
    if (good->overlapsTarget(*bad)) {
        good->setSize(oldSize);
    }
}

} // namespace com::marrowjet::haf
