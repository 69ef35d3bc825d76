#pragma once

/// The museum's arithmetic.

#include "game/Prelude.hpp"

#include <optional>
#include <span>

namespace com::marrowjet::haf {

/// What lies further than this from the middle of the screen comes round to the other end of the band.
constexpr double WRAP_REACH = 2000;

/// A screen x, moved by as few whole periods as bring it within `WRAP_REACH`.
[[nodiscard]] double wrapIntoReach(double screenX, double period);

/// The nearest of the slots that are closer to `centre` than `limit`; of equally near ones, the first.
[[nodiscard]] std::optional<std::size_t> getDropID(Point centre, std::span<const Point> slots, double limit);

/// The share of the collection in whole per cent, rounded down.
[[nodiscard]] int wholePercent(int numUnlocked, int numTotal);

/// The celebration code of the highest milestone reached.
[[nodiscard]] std::optional<int> highestMilestone(int percent);

} // namespace com::marrowjet::haf
