#pragma once

/// The arithmetic of a mega dig: which slots open, where the pieces lie, and where one may be dropped.

#include "game/Prelude.hpp"

#include <array>
#include <optional>

namespace com::marrowjet::haf {

constexpr int NUM_DIG_SLOTS = 3;
constexpr std::array<Point, NUM_DIG_SLOTS> DIG_SLOT_POINTS{Point{0, -182}, Point{-126, -28}, Point{126, -28}};

enum class SlotType { Closed, Head, Bone };
using SlotTypes = std::array<SlotType, NUM_DIG_SLOTS>;

/// One head and two bones where the draw allows it, and never more of a kind than were drawn.
[[nodiscard]] SlotTypes openSlots(int numHeads, int numBones);

/// Where the piece of that number lies in the dirt: in rows of three and two by turns.
[[nodiscard]] Point loosePlace(int index);

/// Whether a piece can be picked up, or dropped, from that far away.
[[nodiscard]] bool isWithinReach(Point from, Point to);

/// The nearest slot of that type within reach, filled or not; of two equally near, the first.
[[nodiscard]] std::optional<int> dropSlot(const SlotTypes& slots, SlotType type, Point position);

} // namespace com::marrowjet::haf
