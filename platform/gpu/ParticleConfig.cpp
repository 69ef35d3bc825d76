/*
 * Turns the text of a particle description into the numbers an emitter runs on. `fromXml` parses
 * the XML, checks the root's name, then asks a `Settings` around that root for one value after
 * another, converting degrees to radians on the way. A failed parse or a wrong root comes back as
 * an error, while a setting that is absent or has no number becomes 0 and reading goes on. The
 * emission rate comes last, as it needs both the particle limit and the lifespan.
 */
#include "platform/gpu/ParticleConfig.hpp"

#include "platform/codec/Xml.hpp"

#include <algorithm>
#include <cctype>
#include <numbers>

namespace platform::gpu {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
/// The format names blend factors by their numbers in OpenGL.
constexpr double BLEND_FACTOR_ONE = 1;
constexpr double MOST_PARTICLES = 10000;

/// The settings of a description, each an element such as `<speed value="100"/>`.
class Settings {
public:
    explicit Settings(const codec::XmlElement& root) : _root(root) {}

    // The first child whose name matches decides: a later duplicate is ignored, even if the first
    // lacks the attribute.
    [[nodiscard]] double number(std::string_view name, std::string_view attribute = "value") const {
        // Editors differ in their capitals: "particleLifeSpan", "FinishParticleSizeVariance".
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        for (const codec::XmlElement& child : _root.children) {
            if (std::ranges::equal(child.name, name, {}, lower, lower)) {
                return child.number(attribute).value_or(0);
            }
        }
        return 0;
    }

    [[nodiscard]] Point point(std::string_view name) const { return {number(name, "x"), number(name, "y")}; }

    // The unit scales the spread as well as the base: 90 with a variance of 180, in degrees, gives
    // about 1.57 and 3.14.
    [[nodiscard]] Varied varied(const std::string& name, double unit = 1) const {
        return {number(name) * unit, number(name + "Variance") * unit};
    }

    [[nodiscard]] ParticleConfig::Colour colour(const std::string& name) const {
        const auto channel = [&](std::string_view attribute) {
            return Varied{number(name, attribute), number(name + "Variance", attribute)};
        };
        return {channel("red"), channel("green"), channel("blue"), channel("alpha")};
    }

private:
    const codec::XmlElement& _root;
};

} // namespace

Result<ParticleConfig> ParticleConfig::fromXml(std::string_view xml) {
    const auto root = codec::parseXml(xml);
    if (!root) {
        return root.error();
    }
    if (root->name != "particleEmitterConfig") {
        return Error{"not a particle description"};
    }
    const Settings settings(*root);
    ParticleConfig config;
    config.kind = settings.number("emitterType") == 1 ? Kind::Radial : Kind::Gravity;
    // Clamped before the cast, since converting a negative double to an unsigned type is
    // undefined. -5 gives 0, 99.7 gives 99 and 25000 gives 10000.
    config.maxParticles = static_cast<std::size_t>(std::clamp(settings.number("maxParticles"), 0.0, MOST_PARTICLES));
    config.additive = settings.number("blendFuncDestination") == BLEND_FACTOR_ONE;

    config.positionVariance = settings.point("sourcePositionVariance");
    config.lifespan = settings.varied("particleLifespan");
    config.angle = settings.varied("angle", RADIANS_PER_DEGREE);
    config.startSize = settings.varied("startParticleSize");
    config.endSize = settings.varied("finishParticleSize");
    config.startRotation = settings.varied("rotationStart", RADIANS_PER_DEGREE);
    config.endRotation = settings.varied("rotationEnd", RADIANS_PER_DEGREE);
    config.startColour = settings.colour("startColor");
    config.endColour = settings.colour("finishColor");

    config.gravity = settings.point("gravity");
    config.speed = settings.varied("speed");
    // The variances of both accelerations have shortened names, which `varied` would not find; it
    // would leave the spread at 0.
    config.radialAcceleration = {settings.number("radialAcceleration"), settings.number("radialAccelVariance")};
    config.tangentialAcceleration = {settings.number("tangentialAcceleration"),
                                     settings.number("tangentialAccelVariance")};

    config.maxRadius = settings.varied("maxRadius");
    config.minRadius = settings.varied("minRadius");
    config.rotatePerSecond = settings.varied("rotatePerSecond", RADIANS_PER_DEGREE);

    // A lifespan of 0 leaves the rate at 0, with which the emitter gives off nothing. 500
    // particles living 2 seconds give 250 per second, so births roughly replace deaths once the
    // limit is reached.
    if (config.lifespan.base > 0) {
        config.emissionRate = static_cast<double>(config.maxParticles) / config.lifespan.base;
    }
    return config;
}

} // namespace platform::gpu
