#pragma once

#include "platform/core/Time.hpp"
#include "platform/gpu/DisplayObject.hpp"
#include "platform/gpu/ParticleConfig.hpp"
#include "platform/gpu/Texture.hpp"

#include <vector>

namespace platform::gpu {

/// Emits and draws particles. It has no size and takes no touches.
class ParticleEmitter : public DisplayObject {
public:
    ParticleEmitter(const ParticleConfig& config, TexturePtr texture);
    ~ParticleEmitter() override;

    void dispose() override;

    /// Changes apply to the particles emitted from then on.
    [[nodiscard]] ParticleConfig& config() { return _config; }

    /// Puts the emitter on the animation clock, which advances it every tick, or takes it off. At first it is off.
    void setAnimated(bool animated);
    void advanceTime(Seconds elapsed);

    /// Where new particles appear, in the emitter's coordinates. Those in flight are not moved.
    void setSource(Point source) { _source = source; }
    /// Emits for this long from now.
    void start(Seconds duration) { _emitFor = duration; }
    void stop() { _emitFor = Seconds{0}; }

    [[nodiscard]] std::size_t numParticles() const;

    [[nodiscard]] Rect boundsAfter(const Matrix& matrix) const override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    struct Particle;

    void emit(double age);
    void advance(Particle& particle, double seconds) const;

    ParticleConfig _config;
    TexturePtr _texture;
    std::vector<Particle> _particles;
    Point _source;
    Seconds _emitFor{0};
    double _owed = 0; ///< The fraction of a particle carried over to the next step.
    Lifetime _animation;
};

} // namespace platform::gpu
