#pragma once

#include "platform/physics/Polygon.hpp"

namespace platform::physics {

class Body;

enum class InteractionType { Collision, Sensor, Fluid };

/// `Ongoing` comes at every step in which two bodies touch, the first included, after `Begin`.
enum class InteractionPhase { Begin, Ongoing, End };

/// How two bodies collided during a step, over all their shapes.
struct Contact {
    std::vector<Point> points; ///< Where they first touched in this step.
    Point normal;              ///< There, from the first body towards the second.
    Point impulse;             ///< What the second body received during the step; the first received the opposite.
    double angularImpulse = 0; ///< The pure turn that rolling friction gave the second body.
};

/// Two bodies that meet, in the order of the listener's tags. Valid during the listener's call only.
struct Interaction {
    Body& first;
    Body& second;
    const Contact& contact;              ///< Empty but for a collision that has not ended.
    const std::vector<Region>& overlaps; ///< For a fluid: one per pair of overlapping shapes, in world coordinates.
};

enum class CollisionDecision { Accept, Ignore };

} // namespace platform::physics
