/*
 * Draws points at random from a zone and keeps those far enough from the ones kept before,
 * starting over when it gets stuck.
 */
#include "framework/maths/AbstractZone.hpp"

#include <algorithm>
#include <stdexcept>

namespace com::pellbrook::maths {

namespace {

constexpr int CANDIDATES_PER_POINT = 1000;
constexpr int FRESH_STARTS = 1000;

/// False when every candidate was too near one of the points.
bool addSpacedPoint(const AbstractZone& zone, std::vector<Vector2D>& points, double minDistance) {
    for (int i = 0; i < CANDIDATES_PER_POINT; ++i) {
        const Vector2D candidate = zone.random();
        // A distance of exactly `minDistance` passes, and with 0 the first candidate is taken.
        const auto isFarEnough = [&](const Vector2D& point) {
            return (point.toPoint() - candidate.toPoint()).lengthSquared() >= minDistance * minDistance;
        };
        if (std::ranges::all_of(points, isFarEnough)) {
            points.push_back(candidate);
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<Vector2D> AbstractZone::randomPoints(int numPoints, double minDistance) const {
    for (int start = 0; start < FRESH_STARTS; ++start) {
        // The first point has no neighbours to respect, so even a request for 0 points returns
        // one. Badly placed early points can block the rest, which is why a failed attempt is
        // dropped whole.
        std::vector<Vector2D> points{random()};
        while (std::ssize(points) < numPoints && addSpacedPoint(*this, points, minDistance)) {
        }
        if (std::ssize(points) >= numPoints) {
            return points;
        }
    }
    throw std::runtime_error("[AbstractZone.randomPoints] No room for " + std::to_string(numPoints) + " points");
}

} // namespace com::pellbrook::maths
