#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Result.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace platform::gpu {

/// A value drawn for each particle, uniformly within `variance` either side of `base`.
struct Varied {
    double base = 0;
    double variance = 0;
};

/// What a `ParticleEmitter` emits. Times are seconds, angles radians (clockwise on the screen), sizes units.
struct ParticleConfig {
    enum class Kind { Gravity, Radial };
    using Colour = std::array<Varied, 4>; ///< Red, green, blue and alpha, 0 to 1.

    /// Reads a `<particleEmitterConfig>` of the Particle Designer format; what it leaves out is 0.
    [[nodiscard]] static Result<ParticleConfig> fromXml(std::string_view xml);

    Kind kind = Kind::Gravity;
    std::size_t maxParticles = 0;
    double emissionRate = 0; ///< Per second; read as `maxParticles` over the lifespan.
    bool additive = false;   ///< Adds light instead of covering.

    Point positionVariance;
    Varied lifespan;
    Varied angle;
    Varied startSize;
    Varied endSize;
    Varied startRotation;
    Varied endRotation;
    Colour startColour;
    Colour endColour;

    // Kind::Gravity: particles fly off from the source.
    Point gravity;
    Varied speed;
    Varied radialAcceleration;
    Varied tangentialAcceleration;

    // Kind::Radial: particles circle the source, from the largest radius to the smallest.
    Varied maxRadius;
    Varied minRadius;
    Varied rotatePerSecond;
};

} // namespace platform::gpu
