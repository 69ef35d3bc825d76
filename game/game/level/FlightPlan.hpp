#pragma once

/// The pterodactyl's way across the field as it drops eggs.

#include "game/Prelude.hpp"

#include <vector>

namespace com::marrowjet::haf {

/// One straight pass from left to right, at a constant speed, over one egg or two.
struct Swoop {
    struct Leg {
        Point to;
        Seconds time;
        /// The index of the egg that is dropped at the leg's end.
        std::optional<std::size_t> egg;
    };

    Point from;
    std::vector<Leg> legs;
};

/// How far to either side a flight begins and ends.
constexpr double FLIGHT_EDGE = 800;

/// From the top of the field down. Two eggs at nearly the same height share a swoop, and each swoop takes a second.
[[nodiscard]] std::vector<Swoop> planSwoops(const std::vector<Point>& eggs);

} // namespace com::marrowjet::haf
