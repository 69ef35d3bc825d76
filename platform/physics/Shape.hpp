#pragma once

#include "platform/physics/Polygon.hpp"

#include <cstdint>
#include <optional>
#include <variant>

namespace platform::physics {

/// The mass of one square unit at density 1. Every impulse and force in the game is tuned to it.
inline constexpr double MASS_PER_AREA = 1.0 / 2000;

/// Two touching shapes bounce with the mean of their elasticities, at most 1, and rub with the geometric
/// mean of each kind of friction.
struct Material {
    double elasticity = 0;
    double dynamicFriction = 1;
    double staticFriction = 2;
    double density = 1;
    double rollingFriction = 0.001; ///< The lever, in units, on which a contact resists a circle's spin.
};

/// Two shapes collide when each one's group shares a bit with the other's mask.
/// Sensors and fluids notice a shape whatever its filter says.
struct InteractionFilter {
    std::uint32_t collisionGroup = 1;
    std::uint32_t collisionMask = ~0U;

    [[nodiscard]] constexpr bool collidesWith(const InteractionFilter& other) const {
        return (collisionGroup & other.collisionMask) != 0 && (other.collisionGroup & collisionMask) != 0;
    }
};

inline constexpr InteractionFilter NO_COLLISIONS{0, 0};

/// What a fluid shape does to the bodies in it.
struct Fluid {
    double density = 1;   ///< Buoys them up against gravity.
    double viscosity = 1; ///< Drags them towards the fluid's own velocity.
};

struct Circle {
    double radius = 0;
    Point centre;
};

/// One convex piece of a body, in the body's coordinates. A plain value: the body keeps a copy.
struct Shape {
    std::variant<Circle, Polygon> outline;
    Material material;
    InteractionFilter filter;
    bool sensor = false;        ///< Reports what touches it and stops nothing.
    std::optional<Fluid> fluid; ///< Reports how far things overlap it and stops nothing. A sensor is never a fluid.

    [[nodiscard]] static Shape box(const Rect& rect, const Material& material = {});

    void translate(Point offset);

    /// Scales about the body's origin; `factor` is positive.
    void scale(double factor);

    [[nodiscard]] Region region() const;

    /// Replaces `corners` with the outline after `transform`; a circle becomes a polygon of the same area.
    void toPolygon(const Matrix& transform, Polygon& corners) const;
};

} // namespace platform::physics
