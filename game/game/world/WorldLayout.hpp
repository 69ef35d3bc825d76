#pragma once

/// The fixed places of the level, in world units, and the roles of its bodies. From the top: the playfield, the
/// one-way gate, the lane and the bench.

#include "game/Prelude.hpp"
#include "platform/physics/Body.hpp"

namespace com::marrowjet::haf {

enum class GameStage { Build = 1, Throw = 2, Score = 3 };

namespace world {

constexpr double ALLEY_LENGTH = 600;
constexpr Rect FIELD{-360, -600, 720, 1100};
/// A dinosaur whose origin is above this line has been thrown.
constexpr double THROW_LINE = 640;
constexpr double BENCH_TOP = THROW_LINE + ALLEY_LENGTH;
constexpr double BENCH_BOTTOM = BENCH_TOP + 400;
/// Where the dinosaur waits on the bench.
constexpr Point HOME{0, 820 + ALLEY_LENGTH};

constexpr physics::Tags TAG_GATE = 1 << 0;
constexpr physics::Tags TAG_EGG = 1 << 1;
constexpr physics::Tags TAG_DINOSAUR = 1 << 2;
constexpr physics::Tags TAG_BONE = 1 << 3;
constexpr physics::Tags TAG_COIN = 1 << 4;
constexpr physics::Tags TAG_SLOPE = 1 << 5;
constexpr physics::Tags TAG_PUSH_UP = 1 << 6;
constexpr physics::Tags TAG_BUILD = 1 << 7;

} // namespace world
} // namespace com::marrowjet::haf
