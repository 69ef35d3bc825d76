#pragma once

#include "game/Prelude.hpp"
#include "platform/gpu/ParticleEmitter.hpp"
#include "platform/gpu/Sprite.hpp"

namespace com::marrowjet::haf {

/// What makes a knock felt: the whole scene shakes on a spring, and sparks fly.
class Impacts {
public:
    /// The sparks go on top of what the layer holds now.
    explicit Impacts(gpu::Sprite& shakeLayer);
    ~Impacts();

    /// Once a frame.
    void update();

    /// In units per frame.
    void kick(Point velocity) { _shakeVelocity += velocity; }
    /// `ratio` thins the sparks out, down to a tenth.
    void playSparks(Point place, double ratio = 1);
    void onCollide(Point place, Point normal);

private:
    gpu::Sprite& _shakeLayer;
    Point _shakeVelocity;
    std::shared_ptr<gpu::ParticleEmitter> _sparks;
};

} // namespace com::marrowjet::haf
