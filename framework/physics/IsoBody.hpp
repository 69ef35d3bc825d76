#pragma once

#include "framework/Prelude.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Tracing.hpp"

namespace com::pellbrook::physics {

struct IsoBodyOptions {
    Point granularity{8, 8};     ///< The tracer's cell; anything thinner may be missed.
    int quality = 2;             ///< Bisections spent on placing each corner.
    double simplification = 1.5; ///< How far the outline may stray, for the sake of fewer corners.
    platform::physics::Material material;
    bool sensor = false;
    bool fluid = false;
    std::optional<Point> offset; ///< Moves the shapes by this, instead of centring them on their mass.
};

/// Makes a rigid body in the shape of a drawing.
///
///     const DisplayObjectBitmapIso iso(drawing);
///     const auto body = IsoBody::run(iso, iso.bounds);
class IsoBody {
public:
    /// A dynamic body at (0, 0), in no world, with its origin on its centre of mass. A point p of the region lies at
    /// p + `userData.graphicOffset` on the body. An empty region gives a body without shapes.
    [[nodiscard]] static std::shared_ptr<platform::physics::Body>
    run(const platform::physics::IsoFunction& iso, const Rect& bounds, const IsoBodyOptions& options = {});
};

} // namespace com::pellbrook::physics
