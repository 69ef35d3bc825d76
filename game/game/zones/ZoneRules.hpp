#pragma once

/// The geometry of the target zones, and the dice that place them.

#include "game/Prelude.hpp"

namespace com::marrowjet::haf {

/// A circle, or a band right across the field.
struct ZoneShape {
    Point centre;
    double size = 150; ///< A circle's radius, or a band's full height.
    bool isRect = false;

    [[nodiscard]] bool overlaps(const ZoneShape& other) const;
    /// Whether a circle of that radius around `point` reaches the zone.
    [[nodiscard]] bool reaches(Point point, double radius) const;
};

/// A band one time in four.
[[nodiscard]] bool drawZoneIsRect();
/// From 145 to 195, small sizes being likelier.
[[nodiscard]] double drawZoneSize();
[[nodiscard]] Point drawZonePosition(bool isRect);
/// How much the bad zone adds to its size at the placement after one where it added `extraSize`.
[[nodiscard]] double nextExtraBadSize(double extraSize);

} // namespace com::marrowjet::haf
