/*
 * Drives a particle emitter on a small stage, by ticks of the shared ticker or by hand, and judges
 * it by its particle count and by captured pixels. Each test gets a fresh emitter from the same
 * configuration, which a test may still alter before it starts the emitter.
 */
#include "platform/core/Ticker.hpp"
#include "platform/gpu/ParticleEmitter.hpp"
#include "tests/support/GpuScene.hpp"

namespace platform::gpu {
namespace {

using namespace test;

constexpr std::string_view JET = R"(<particleEmitterConfig>
    <maxParticles value="100"/> <particleLifeSpan value="1"/> <speed value="60"/> <angle value="90"/>
    <startParticleSize value="10"/> <finishParticleSize value="10"/> <maxRadius value="30"/> <minRadius value="30"/>
    <startColor red="0" green="1" blue="0" alpha="1"/> <finishColor red="0" green="1" blue="0" alpha="1"/>
    <blendFuncDestination value="1"/>
</particleEmitterConfig>)";

struct Particles : testing::Test, GpuScene {
    std::shared_ptr<ParticleEmitter> emitter =
        root.add<ParticleEmitter>(*ParticleConfig::fromXml(JET), Texture::fromColour(0xFFFFFFFF));
};

TEST_F(Particles, ABurstFliesFromItsSourceAddsLightAndDies) {
    display.setBackgroundColour(0xFF0000);
    emitter->setAnimated(true);
    emitter->setSource({50, 20});
    emitter->start(Seconds{0.105});
    Ticker::tick(33);
    // A hundred particles living one second make a hundred a second, so 0.105 seconds yield 10.
    EXPECT_EQ(emitter->numParticles(), 10);

    const Bitmap frame = host.capture();
    // Green added to the red background gives yellow; plain blending would give green.
    EXPECT_THAT(frame.at(50, 50), IsColour(0xFFFFFF00));
    EXPECT_THAT(frame.at(50, 20), IsColour(RED));

    // From here ticks no longer age the particles, only advanceTime does.
    emitter->setAnimated(false);
    Ticker::tick(60);
    EXPECT_EQ(emitter->numParticles(), 10);
    emitter->advanceTime(Seconds{0.6});
    EXPECT_EQ(emitter->numParticles(), 0);
}

TEST_F(Particles, RadialOnesKeepTheirDistanceAndTheCountIsCapped) {
    emitter->config().kind = ParticleConfig::Kind::Radial;
    emitter->config().emissionRate = 1e12;
    emitter->setSource({50, 50});
    emitter->start(Seconds{1});
    emitter->advanceTime(TICK);
    emitter->advanceTime(TICK);
    EXPECT_EQ(emitter->numParticles(), 100);
    // Radius 30 about (50, 50) reaches up to y = 20.
    EXPECT_THAT(host.capture().at(50, 20), IsColour(GREEN));
    EXPECT_FALSE(ParticleConfig::fromXml("<atlas/>"));
}

} // namespace
} // namespace platform::gpu
