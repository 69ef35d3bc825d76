/*
 * Pure functions for the physics world: each result depends on the arguments alone, so they can be
 * called in any order.
 */
#include "game/game/world/WorldRules.hpp"

#include <algorithm>
#include <cmath>

namespace com::marrowjet::haf::world {

Seconds timeStep(std::int64_t stepsTaken) {
    constexpr Seconds FIRST{0.005};
    constexpr Seconds GROWTH{0.0003};
    constexpr Seconds FULL{0.025};
    // After 66 steps this gives 0.0248; after 67 it would give 0.0251 and is capped.
    return std::min(FULL, FIRST + GROWTH * static_cast<double>(stepsTaken));
}

Point slopeImpulse(double y) {
    constexpr double FOOT_Y = -500;
    constexpr double STEEPNESS = 0.3;
    // At y -560 this is 18, back towards the bench, and it grows with the distance past the foot.
    return {0, (FOOT_Y - y) * STEEPNESS};
}

Point attractionImpulse(Point offset, double strength, double minRadius) {
    constexpr double PULL = 2000;
    constexpr double NEAR_FALL_OFF = 400000;
    constexpr double OUT_OF_RANGE = 1e9;
    const double distance = offset.length();
    // A zero offset has no direction to normalise.
    if (distance == 0) {
        return {};
    }
    // With a `minRadius` of 100, a distance of 50 becomes 8000, which counts as out of range. At
    // 200 and strength 1.6 the impulse is 16.
    const double effective = distance < minRadius ? NEAR_FALL_OFF / distance : distance;
    return offset.normalised() * (strength * PULL / (effective > ATTRACTION_RANGE ? OUT_OF_RANGE : effective));
}

bool isValidFit(double overlap, double boneArea) {
    constexpr double OVERLAP_THRESHOLD = 0.4;
    // The bone must mostly stick out: exactly 0.4 already fails. `boneArea` must not be zero.
    return overlap / boneArea < OVERLAP_THRESHOLD;
}

double totalArea(const std::vector<physics::Region>& overlaps) {
    double area = 0;
    for (const physics::Region& overlap : overlaps) {
        area += overlap.area;
    }
    return area;
}

double hitVolume(const physics::Contact& contact) {
    constexpr double LOUDEST_IMPULSE = 1000;
    return std::min(1.0, std::hypot(contact.impulse.length(), contact.angularImpulse) / LOUDEST_IMPULSE);
}

double motionKept(int frames) {
    constexpr int FREE_FRAMES = 1200;
    constexpr double BRAKING_FRAMES = 60;
    const double braking = std::clamp((frames - FREE_FRAMES) / BRAKING_FRAMES, 0.0, 1.0);
    // Halfway through the braking, at frame 1230, 0.75 is kept.
    return 1 - braking * braking;
}

} // namespace com::marrowjet::haf::world
