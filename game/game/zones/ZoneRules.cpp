/*
 * Treats each zone as a circle or a full-width band, and draws shapes, sizes and places at random.
 * Since `size` is a radius for one and a full height for the other, the tests go through
 * `halfHeight`.
 */
#include "game/game/zones/ZoneRules.hpp"

#include "platform/core/Random.hpp"

#include <algorithm>
#include <cmath>

namespace com::marrowjet::haf {

namespace {

double halfHeight(const ZoneShape& zone) {
    return zone.isRect ? zone.size / 2 : zone.size;
}

} // namespace

bool ZoneShape::overlaps(const ZoneShape& other) const {
    const Point offset = other.centre - centre;
    // A band spans the whole width, so only the vertical distance counts as soon as one is
    // involved.
    const double distance = isRect || other.isRect ? std::abs(offset.y) : offset.length();
    return distance < halfHeight(*this) + halfHeight(other);
}

bool ZoneShape::reaches(Point point, double radius) const {
    const Point offset = point - centre;
    const double reach = halfHeight(*this) + radius;
    return isRect ? std::abs(offset.y) <= reach : offset.lengthSquared() < reach * reach;
}

bool drawZoneIsRect() {
    constexpr double BAND_CHANCE = 0.25;
    return Random::unit() < BAND_CHANCE;
}

double drawZoneSize() {
    constexpr double SMALLEST = 145;
    constexpr double SPREAD = 50;
    const double draw = Random::unit();
    // Squaring favours small sizes: a draw of 0.5 gives 157.5, not 170.
    return SMALLEST + draw * draw * SPREAD;
}

Point drawZonePosition(bool isRect) {
    constexpr Point RANGE{300, 400};
    return {isRect ? 0 : Random::between(-RANGE.x, RANGE.x), Random::between(-RANGE.y, RANGE.y)};
}

double nextExtraBadSize(double extraSize) {
    constexpr double GROWTH = 5;
    constexpr double MOST = 50;
    // From 0, the tenth call reaches the limit of 50.
    return std::min(extraSize + GROWTH, MOST);
}

} // namespace com::marrowjet::haf
