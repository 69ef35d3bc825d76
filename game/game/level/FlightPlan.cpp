/*
 * Turns egg positions into left-to-right passes for the pterodactyl. planSwoops sorts egg indices
 * by height, pairs neighbours through shareSwoop, and has swoopOver lay a straight line through
 * one egg or two. The eggs themselves stay in place, so a leg's index still refers to the caller's
 * list.
 */
#include "game/game/level/FlightPlan.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace com::marrowjet::haf {
namespace {

constexpr Seconds SWOOP_TIME{1};
constexpr double SHARED_HEIGHT = 50;
/// Two eggs closer than this in x lie on a line too steep to fly along.
constexpr double LEAST_SHARED_WIDTH = 1;

/// `passed` holds one or two indices into `eggs`, the left one first.
Swoop swoopOver(const std::vector<Point>& eggs, const std::vector<std::size_t>& passed) {
    const Point first = eggs[passed.front()];
    const Point across = eggs[passed.back()] - first;
    // A lone egg gets a level pass. For a pair, shareSwoop has kept the divisor at 1 or more.
    const double slope = passed.size() > 1 ? across.y / across.x : 0;
    const auto onLine = [&](double x) { return Point{x, first.y + (x - first.x) * slope}; };

    Swoop swoop{onLine(-FLIGHT_EDGE), {}};
    const auto flyTo = [&](Point to, std::optional<std::size_t> egg) {
        const double fromX = swoop.legs.empty() ? swoop.from.x : swoop.legs.back().to.x;
        // Time follows the distance in x: eggs at -400 and 400 give legs of 0.25, 0.5 and 0.25
        // seconds.
        swoop.legs.push_back({to, SWOOP_TIME * (to.x - fromX) / (2 * FLIGHT_EDGE), egg});
    };
    for (const std::size_t egg : passed) {
        flyTo(eggs[egg], egg);
    }
    flyTo(onLine(FLIGHT_EDGE), std::nullopt);
    return swoop;
}

// Needs `upper` to come first in the height order, as the difference is taken without its absolute
// value.
bool shareSwoop(Point upper, Point lower) {
    return lower.y - upper.y <= SHARED_HEIGHT && std::abs(lower.x - upper.x) >= LEAST_SHARED_WIDTH;
}

} // namespace

std::vector<Swoop> planSwoops(const std::vector<Point>& eggs) {
    std::vector<std::size_t> order(eggs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&eggs](std::size_t egg) { return eggs[egg].y; });

    std::vector<Swoop> swoops;
    for (std::size_t next = 0; next < order.size();) {
        std::vector<std::size_t> passed{order[next++]};
        if (next < order.size() && shareSwoop(eggs[passed.front()], eggs[order[next]])) {
            passed.push_back(order[next++]);
        }
        // Height order may put the right egg first, which would give a leg a negative time.
        std::ranges::sort(passed, {}, [&eggs](std::size_t egg) { return eggs[egg].x; });
        swoops.push_back(swoopOver(eggs, passed));
    }
    return swoops;
}

} // namespace com::marrowjet::haf
