#pragma once

#include "platform/core/Geometry.hpp"

#include <memory>

namespace platform::physics {

class Body;

/// Pulls a point of a body towards a point of the world, as a critically damped spring of limited strength.
/// It acts while it is in a `Space`, holds a body and that body is in the same space.
struct PivotJoint {
    double maxForce = 0;
    double frequency = 0; ///< Of the spring, in hertz.
    std::shared_ptr<Body> body;
    Point bodyAnchor; ///< In the body's coordinates.
    Point worldAnchor;

    /// Gives the body the impulse for one step. The space calls this.
    void pull(double seconds) const;
};

} // namespace platform::physics
