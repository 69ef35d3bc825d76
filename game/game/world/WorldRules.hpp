#pragma once

/// The arithmetic of the physics world.

#include "game/Prelude.hpp"
#include "platform/physics/Interaction.hpp"

#include <cstdint>

namespace com::marrowjet::haf::world {

/// Magnets act no further than this.
constexpr double ATTRACTION_RANGE = 500;

/// The world starts in slow motion and is at full speed from its 68th step.
[[nodiscard]] Seconds timeStep(std::int64_t stepsTaken);

/// What the slope at the far end gives a body whose origin is at `y`, each step.
[[nodiscard]] Point slopeImpulse(double y);

/// What a magnet gives a body each frame; `offset` leads from the body to the magnet, and a negative strength
/// repels. It all but vanishes nearer than `minRadius` and beyond the range.
[[nodiscard]] Point attractionImpulse(Point offset, double strength, double minRadius);

/// Whether a bone of that area counts when so much of it lies on the dinosaur.
[[nodiscard]] bool isValidFit(double overlap, double boneArea);

[[nodiscard]] double totalArea(const std::vector<physics::Region>& overlaps);

/// From 0 to 1.
[[nodiscard]] double hitVolume(const physics::Contact& contact);

/// The share of its motion that a body keeps in the frame that comes so many after the throw or the last nudge:
/// all of it for 20 seconds, and none a second later. Without this, a body that is pushed on could creep for ever.
[[nodiscard]] double motionKept(int frames);

} // namespace com::marrowjet::haf::world
