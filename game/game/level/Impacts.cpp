/*
 * Shakes a layer on a damped spring and throws sparks where things collide. Kicks add to
 * _shakeVelocity between frames, and update() turns that velocity into an offset of the layer. The
 * emitter is a child of the same layer, so the sparks shake along with it.
 */
#include "game/game/level/Impacts.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/texture/TextureManager.hpp"

#include <algorithm>
#include <cmath>

namespace com::marrowjet::haf {
namespace {

constexpr double SHAKE_DAMPING = 0.9;
constexpr double SHAKE_STIFFNESS = 0.5;
constexpr double SLOWEST_SHAKE = 0.1;
constexpr double COLLISION_KICK = 0.3;

constexpr const char* SPARK_FILE = "particles/clash/spark.xml";
constexpr double FULL_SPARK_RATE = 1000;
constexpr double LEAST_SPARK_RATIO = 0.1;
constexpr Seconds SPARK_BURST{0.1};

gpu::ParticleConfig sparkConfig() {
    const auto read = gpu::ParticleConfig::fromXml(assets::AssetManager::getStringFromBytes(SPARK_FILE).value_or(""));
    if (!read) {
        warn("[Impacts.sparkConfig] No sparks:", assets::AssetManager::describe(SPARK_FILE), "-", read.error().message);
        return {};
    }
    gpu::ParticleConfig config = *read;
    // From here on the values replace those read from the file, so editing them there has no
    // effect.
    config.lifespan = {0.02, 0.4};
    config.speed = {100, 300};
    config.radialAcceleration = {-500, 400};
    config.emissionRate = FULL_SPARK_RATE;
    config.startSize = {1, 100};
    return config;
}

// Without this cut-off the shake would fade through ever smaller movements instead of stopping.
double settled(double speed) {
    return std::abs(speed) < SLOWEST_SHAKE ? 0 : speed;
}

} // namespace

Impacts::Impacts(gpu::Sprite& shakeLayer)
    : _shakeLayer(shakeLayer),
      _sparks(shakeLayer.add<gpu::ParticleEmitter>(
          sparkConfig(), texture::TextureManager::getTextureFromAtlasByName("objects", "eb7"))) {
    _sparks->setAnimated(true);
}

Impacts::~Impacts() {
    // The emitter is shared and may outlive this object, so the animation begun in the constructor
    // is ended here.
    _sparks->setAnimated(false);
}

void Impacts::update() {
    // Damping slows the shake while the offset pulls back to zero. A kick of 10 at rest moves the
    // layer to 9, then 12.6, then back to 9.54.
    const Point velocity = _shakeVelocity * SHAKE_DAMPING - _shakeLayer.position() * SHAKE_STIFFNESS;
    _shakeVelocity = {settled(velocity.x), settled(velocity.y)};
    _shakeLayer.setPosition(_shakeLayer.position() + _shakeVelocity);
}

void Impacts::playSparks(Point place, double ratio) {
    // A ratio of 0.5 gives a rate of 500, 0.02 is raised to give 100, and 2 is held at 1000.
    _sparks->config().emissionRate = FULL_SPARK_RATE * std::clamp(ratio, LEAST_SPARK_RATIO, 1.0);
    _sparks->setSource(place);
    _sparks->start(SPARK_BURST);
}

void Impacts::onCollide(Point place, Point normal) {
    kick(normal * COLLISION_KICK);
    playSparks(place);
}

} // namespace com::marrowjet::haf
