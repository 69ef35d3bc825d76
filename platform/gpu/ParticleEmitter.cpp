/*
 * Simulates particles and draws each as one textured quad. `advanceTime` moves the living ones,
 * removes those that have reached their lifespan, then turns the elapsed time into births; `emit`
 * rolls each newcomer from the config and moves it ahead by the time since it was due. Removing
 * before emitting frees places under the particle limit within the same step. `paint` changes no
 * particle: size, rotation and colour are ramps read at the current fraction of its life.
 */
#include "platform/gpu/ParticleEmitter.hpp"

#include "platform/core/Random.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/gpu/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace platform::gpu {
namespace {

constexpr double SMALLEST_SIZE = 0.1;

double pick(const Varied& value) {
    return value.variance == 0 ? value.base : value.base + value.variance * Random::between(-1, 1);
}

/// A value that runs evenly from a particle's birth to its death.
struct Ramp {
    double from = 0;
    double to = 0;

    [[nodiscard]] double at(double progress) const { return std::lerp(from, to, progress); }
};

} // namespace

struct ParticleEmitter::Particle {
    double age = 0;
    double lifespan = 0;
    Point origin;
    Point position;
    Ramp size;
    Ramp rotation;
    std::array<Ramp, 4> colour;

    Point velocity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;

    double angle = 0;
    double angularSpeed = 0;
    Ramp radius;

    // `emit` keeps a particle only if its lifespan exceeds its age at birth, so the divisor is
    // above 0.
    [[nodiscard]] double progress() const { return age / lifespan; }

    // Base plus variance may leave the range 0 to 1. Without the clamp, a channel above 1 would
    // spill into the bits of its neighbour. 0.5 becomes 127, 1.2 becomes 255.
    [[nodiscard]] QuadStyle style(double alpha) const {
        const auto level = [this](std::size_t channel) { return std::clamp(colour[channel].at(progress()), 0.0, 1.0); };
        const auto byte = [&](std::size_t channel) { return static_cast<std::uint32_t>(level(channel) * 255); };
        return {byte(0) << 16 | byte(1) << 8 | byte(2), level(3) * alpha};
    }
};

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, TexturePtr texture)
    : _config(config), _texture(std::move(texture)) {
    _particles.reserve(config.maxParticles);
}

ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::dispose() {
    setAnimated(false);
    _particles.clear();
    DisplayObject::dispose();
}

void ParticleEmitter::setAnimated(bool animated) {
    // The earlier registration ends first, so that switching on twice does not advance the
    // particles twice per tick.
    _animation.end();
    if (animated) {
        Ticker::onAnimate.add(_animation, [this] { advanceTime(TICK); });
    }
}

void ParticleEmitter::advanceTime(Seconds elapsed) {
    for (Particle& particle : _particles) {
        advance(particle, elapsed.count());
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    // Just the part of the step that falls within the remaining emission time yields births: with
    // 0.01 seconds left, a step of 0.02 counts as 0.01.
    const Seconds emitting = std::min(elapsed, _emitFor);
    if (emitting <= Seconds{0} || _config.emissionRate <= 0) {
        return;
    }
    _emitFor -= emitting;
    // The cap keeps a very long step from queuing more births than the limit could hold.
    _owed = std::min(_owed + emitting.count() * _config.emissionRate, static_cast<double>(_config.maxParticles));
    // Births are spread over the step, or a burst would fly off in rings.
    while (_owed >= 1) {
        _owed -= 1;
        // What is still owed, divided by the rate, tells how long ago this particle was due. At
        // 250 per second, 7.5 owed gives seven births aged from 0.026 down to 0.002 seconds, and
        // 0.5 is carried over.
        emit(_owed / _config.emissionRate);
    }
}

std::size_t ParticleEmitter::numParticles() const {
    return _particles.size();
}

Rect ParticleEmitter::boundsAfter(const Matrix& matrix) const {
    return matrix.apply(Rect{});
}

void ParticleEmitter::paint(Painter& painter, const Matrix& matrix, double alpha) {
    if (!_texture) {
        return;
    }
    // The picture's middle moves to the origin first, so that scaling and rotation work around it.
    // Size sets the width and the height follows: a 64 by 32 texture at size 16 is drawn 16 by 8.
    const Matrix centred = Matrix::translation(-_texture->width() / 2, -_texture->height() / 2);
    for (const Particle& particle : _particles) {
        const double scale = particle.size.at(particle.progress()) / _texture->width();
        const Matrix placed = centred.then(Matrix::scaling(scale, scale))
                                  .then(Matrix::rotation(particle.rotation.at(particle.progress())))
                                  .then(Matrix::translation(particle.position.x, particle.position.y));
        painter.drawQuad(*_texture, placed.then(matrix), particle.style(alpha),
                         _config.additive ? Blend::Add : Blend::Over);
    }
}

void ParticleEmitter::emit(double age) {
    Particle particle;
    particle.lifespan = pick(_config.lifespan);
    if (particle.lifespan <= age || _particles.size() >= _config.maxParticles) {
        return;
    }
    particle.origin = _source;
    particle.position = {pick({_source.x, _config.positionVariance.x}), pick({_source.y, _config.positionVariance.y})};
    // A wide variance can draw a negative size, which would flip the picture; the floor keeps the
    // scale above 0.
    particle.size = {std::max(pick(_config.startSize), SMALLEST_SIZE), std::max(pick(_config.endSize), SMALLEST_SIZE)};
    particle.rotation = {pick(_config.startRotation), pick(_config.endRotation)};
    for (std::size_t channel = 0; channel < particle.colour.size(); ++channel) {
        particle.colour[channel] = {pick(_config.startColour[channel]), pick(_config.endColour[channel])};
    }

    particle.angle = pick(_config.angle);
    particle.velocity = Point::polar(pick(_config.speed), particle.angle);
    particle.radialAcceleration = pick(_config.radialAcceleration);
    particle.tangentialAcceleration = pick(_config.tangentialAcceleration);
    particle.angularSpeed = pick(_config.rotatePerSecond);
    particle.radius = {pick(_config.maxRadius), pick(_config.minRadius)};

    advance(particle, age);
    _particles.push_back(particle);
}

// Age goes up first because the radius depends on progress. A radial particle's position is
// computed anew from angle and radius, so its random starting offset has no effect. Otherwise
// velocity changes before position, and the new velocity counts for the whole step.
void ParticleEmitter::advance(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (_config.kind == ParticleConfig::Kind::Radial) {
        particle.angle += particle.angularSpeed * seconds;
        particle.position = particle.origin - Point::polar(particle.radius.at(particle.progress()), particle.angle);
        return;
    }
    const Point outward = (particle.position - particle.origin).normalised();
    const Point sideways{-outward.y, outward.x};
    particle.velocity +=
        (_config.gravity + outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration) *
        seconds;
    particle.position += particle.velocity * seconds;
}

} // namespace platform::gpu
