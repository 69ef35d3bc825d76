#include "platform/physics/PivotJoint.hpp"

#include "platform/physics/Body.hpp"

#include <numbers>

namespace platform::physics {

namespace {

/// The impulse at `point` that changes the velocity of that point by `change`.
Point impulseFor(const Body& body, Point point, Point change) {
    const Point lever = point - body.worldCentreOfMass();
    const Point across{-lever.y, lever.x};
    // Along the lever the whole mass resists; across it the body gives way by turning, unless it is locked.
    const double yielding = body.mass() / (body.inertia() + body.mass() * lever.lengthSquared());
    return (change - across * (across.dot(change) * yielding)) * body.mass();
}

} // namespace

void PivotJoint::pull(double seconds) const {
    const Point anchor = body->localToWorld(bodyAnchor);
    const Point velocity = body->velocityAt(anchor);
    // The spring is integrated implicitly, so that it is stable at any frequency.
    const double k = 2 * std::numbers::pi * frequency;
    const Point wanted =
        (velocity + (worldAnchor - anchor) * (k * k * seconds)) / ((1 + k * seconds) * (1 + k * seconds));

    Point impulse = impulseFor(*body, anchor, wanted - velocity);
    if (const double limit = maxForce * seconds; impulse.length() > limit) {
        impulse *= limit / impulse.length();
    }
    body->applyImpulse(impulse, anchor);
}

} // namespace platform::physics
