/*
 * Turns one layer of an effect into mono samples by adding up decaying sines, filtering noise or
 * running an oscillator. The noise and tone renderers set up their curves and filters, then hand
 * `shaped` a function to call for one sample after another, and `shaped` applies the envelope and
 * the end fades. The knock fills its buffer itself, because its modes decay at different rates.
 * The renderers draw from the caller's random generator, so a change in the number of draws alters
 * whatever uses that generator next.
 */
#include "tools/bake/sound/Synthesis.hpp"

#include "tools/bake/sound/Curve.hpp"
#include "tools/bake/sound/Filters.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double HIGHEST_PARTIAL = 15000;
constexpr double ATTACK = 0.0004;
constexpr double RELEASE = 0.006;

/// After this many times its `decay` a sound has fallen by 60 dB.
constexpr double DECAYS_TO_SILENCE = 7;

struct Mode {
    double ratio;
    double strength;
};

// The modes are given relative to the layer's `freq`: the first has ratio 1 and the others lie
// above it. Since `damping` is positive, the first also rings longest, which lets `renderKnock`
// size its buffer by that mode alone.
struct Material {
    std::string_view name;
    std::array<Mode, 5> modes;
    /// A mode dies faster than the lowest by its ratio to this power.
    double damping;
    /// The strength of the noise of the strike itself.
    double strike;
};

constexpr std::array MATERIALS{
    Material{"wood", {{{1, 1}, {1.58, 0.3}, {2.57, 0.45}, {4.1, 0.2}, {6.3, 0.08}}}, 0.9, 0.5},
    Material{"bone", {{{1, 1}, {1.37, 0.55}, {2.76, 0.8}, {3.9, 0.35}, {5.4, 0.3}}}, 0.6, 1.1},
    Material{"shell", {{{1, 1}, {1.21, 0.35}, {2.3, 0.4}, {3.35, 0.3}, {4.8, 0.15}}}, 1.0, 0.7},
    Material{"coin", {{{1, 1}, {1.004, 0.5}, {1.73, 0.45}, {2.33, 0.3}, {3.91, 0.15}}}, 0.7, 0.25},
    Material{"bell", {{{1, 1}, {1.002, 0.35}, {2, 0.3}, {3.01, 0.16}, {4.2, 0.1}}}, 0.8, 0.08},
    Material{"stone", {{{1, 1}, {1.29, 0.9}, {1.83, 0.7}, {2.41, 0.6}, {3.17, 0.5}}}, 0.4, 2.2},
    Material{"drum", {{{1, 1}, {1.59, 0.55}, {2.14, 0.4}, {2.65, 0.25}, {3.6, 0.15}}}, 0.8, 0.3},
};

/// From -1 to 1. The standard distributions differ between libraries; the generator itself does not.
double whiteNoise(std::mt19937& random) {
    return static_cast<double>(random()) / static_cast<double>(std::mt19937::max()) * 2 - 1;
}

// Without a fallback a missing attribute raises an error as well, from `number`.
double positive(const Element& layer, std::string_view name, std::optional<double> fallback = {}) {
    const double value = layer.number(name, fallback);
    if (value <= 0) {
        layer.fail(std::string(name) + " must be above 0");
    }
    return value;
}

/// A periodic wobble, written "rate depth".
struct Wobble {
    // A missing attribute becomes a depth of 0, so that `at` gives a constant 1 and callers can
    // multiply by it regardless.
    Wobble(const Element& layer, std::string_view name)
        : rateAndDepth(layer.find(name) != nullptr ? layer.numbers(name, 2) : std::vector<double>{0, 0}) {}

    // The result is a factor around 1: "5 0.1" swings between 0.9 and 1.1 five times a second.
    [[nodiscard]] double at(double time) const { return 1 + rateAndDepth[1] * std::sin(TURN * rateAndDepth[0] * time); }

    std::vector<double> rateAndDepth;
};

// An explicit `length` wins over `decay`; a `decay` of 0.2 alone gives 1.4 seconds. With neither,
// asking for `length` raises the error that names it.
double lengthOf(const Element& layer) {
    return layer.find("length") != nullptr || layer.find("decay") == nullptr
               ? positive(layer, "length")
               : DECAYS_TO_SILENCE * positive(layer, "decay");
}

/// Samples `source` (a function of the time) under the layer's shape, decay and tremolo.
template <typename Source>
Samples shaped(const Element& layer, double length, Source source) {
    const Curve shape(layer, "shape", "1", length, Curve::Kind::Amount);
    // An infinite decay makes the exponential below exactly 1, so a layer without the attribute
    // keeps its level.
    const double decay = positive(layer, "decay", HUGE_VAL);
    const Wobble tremolo(layer, "tremolo");
    Samples samples(samplesIn(length));
    // `source` is called once per sample in rising order of time. The callers rely on that, as
    // their functions carry a phase, filters and random draws from one sample to the next.
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = secondsAt(index);
        samples[index] = static_cast<float>(source(time) * shape.at(time) * std::exp(-time / decay) * tremolo.at(time));
    }
    // The shape may start or end above 0, which would click without these short fades.
    fadeEnds(samples, ATTACK, RELEASE);
    return samples;
}

// Gives a pointer to the member to read, so that the name is checked and compared once per layer
// and not once per sample.
double Filter::Output::*filterOutput(const Element& layer) {
    const std::string name = layer.text("filter", "band");
    if (name != "low" && name != "band" && name != "high") {
        layer.fail("filter must be low, band or high");
    }
    return name == "low" ? &Filter::Output::low : (name == "band" ? &Filter::Output::band : &Filter::Output::high);
}

/// Harmonics that each have `brightness` times the strength of the one below.
double harmonics(double phase, double frequency, double brightness) {
    constexpr double INAUDIBLE = 0.002;
    double sum = 0;
    double strength = 1;
    for (int harmonic = 1; harmonic * frequency < HIGHEST_PARTIAL && strength > INAUDIBLE; ++harmonic) {
        sum += strength * std::sin(harmonic * phase);
        strength *= brightness;
    }
    return sum;
}

} // namespace

Samples renderKnock(const Element& layer, double pitch, std::mt19937& random) {
    constexpr double STRIKE_DECAY = 0.002;
    constexpr double STRIKE_RATIO = 3;

    layer.allowOnly("material freq decay");
    const auto* const material = std::ranges::find(MATERIALS, layer.text("material"), &Material::name);
    if (material == MATERIALS.end()) {
        layer.fail("there is no material \"" + layer.text("material") + "\"");
    }
    const double frequency = positive(layer, "freq") * pitch;
    const double decay = positive(layer, "decay");

    // Lasts until the lowest mode has faded; the higher ones are gone sooner.
    Samples samples(samplesIn(decay * DECAYS_TO_SILENCE));
    Filter strike;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = secondsAt(index);
        // The burst dies within a few milliseconds whatever the layer's `decay` is, so it marks
        // the strike and leaves the ringing to the modes.
        const double burst = whiteNoise(random) * std::exp(-time / STRIKE_DECAY);
        // This assigns where the modes below add, so the strike has to come first.
        samples[index] = static_cast<float>(3 * material->strike * strike.next(burst, frequency * STRIKE_RATIO).band);
    }
    for (const Mode& mode : material->modes) {
        // For "shell", with a damping of 1, the mode of ratio 2.3 dies 2.3 times as fast as the
        // lowest. For "bell" the mode of ratio 2 dies 2 to the power of 0.8, or 1.74, times as
        // fast.
        const double rate = std::pow(mode.ratio, material->damping) / decay;
        // Modes that come out too high are muted: wood at 3000 Hz keeps its mode at 12300 Hz and
        // loses the one at 18900 Hz.
        const double strength = frequency * mode.ratio < HIGHEST_PARTIAL ? mode.strength : 0;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            const double time = secondsAt(index);
            const double ring = std::sin(TURN * frequency * mode.ratio * time) * std::exp(-rate * time);
            samples[index] += static_cast<float>(strength * ring);
        }
    }
    fadeEnds(samples, ATTACK, RELEASE);
    return samples;
}

Samples renderNoise(const Element& layer, double pitch, std::mt19937& random) {
    constexpr double GRAIN_DECAY = 0.0015;
    constexpr double HISS_ROLL_OFF = 9000;

    layer.allowOnly("length shape decay tremolo filter freq q grains");
    const double length = lengthOf(layer);
    const Curve frequency(layer, "freq", "", length, Curve::Kind::Frequency);
    const Curve grains(layer, "grains", "0", length, Curve::Kind::Amount);
    // Asked separately because the curve's default of 0 would start no grains and let the noise
    // die away, where a layer without the attribute should be smooth.
    const bool isGrainy = layer.find("grains") != nullptr;
    const auto output = filterOutput(layer);
    const double q = positive(layer, "q", 1);
    // The factor by which a grain falls from one sample to the next.
    const double grainFall = std::exp(-secondsAt(1) / GRAIN_DECAY);

    Filter filter;
    Filter rollOff;
    // Smooth noise keeps this level throughout. Grainy noise starts with a grain at full strength.
    double grain = 1;
    return shaped(layer, length, [&](double time) {
        if (isGrainy) {
            // The absolute value is spread evenly from 0 to 1, so this holds with a chance of
            // `grains` in SAMPLE_RATE, which makes about `grains` new ones a second. A new grain
            // replaces the one still fading.
            const bool isNewGrain = std::abs(whiteNoise(random)) < grains.at(time) / SAMPLE_RATE;
            grain = isNewGrain ? std::lerp(0.3, 1.0, std::abs(whiteNoise(random))) : grain * grainFall;
        }
        const double filtered = filter.next(whiteNoise(random) * grain, frequency.at(time) * pitch, q).*output;
        // The roll-off stays where it is when `pitch` moves the filter before it.
        return rollOff.next(filtered, HISS_ROLL_OFF).low;
    });
}

Samples renderTone(const Element& layer, double pitch, std::mt19937& random) {
    constexpr double FORMANT_Q = 4;
    constexpr double UNFILTERED_SHARE = 0.1;
    constexpr double JITTER_FREQUENCY = 180;
    constexpr double JITTER_GAIN = 16;

    layer.allowOnly("length shape decay tremolo freq vibrato bright rough formant1 formant2");
    const double length = lengthOf(layer);
    const Curve frequency(layer, "freq", "", length, Curve::Kind::Frequency);
    const Curve brightness(layer, "bright", "0.15", length, Curve::Kind::Amount);
    const Curve formant1(layer, "formant1", "700", length, Curve::Kind::Frequency);
    const Curve formant2(layer, "formant2", "1800", length, Curve::Kind::Frequency);
    // Either attribute switches on both formants, the other one then taking its default.
    const bool hasFormants = layer.find("formant1") != nullptr || layer.find("formant2") != nullptr;
    const Wobble vibrato(layer, "vibrato");
    const double roughness = layer.number("rough", 0);

    Filter jitter;
    std::array<Filter, 2> throat;
    double phase = 0;
    return shaped(layer, length, [&](double time) {
        // Slow noise pushes the speed of the oscillator up and down. It is drawn even when `rough`
        // is 0, so setting that attribute does not shift the random numbers that follow.
        const double unsteady = 1 + roughness * JITTER_GAIN * jitter.next(whiteNoise(random), JITTER_FREQUENCY).low;
        const double current = frequency.at(time) * pitch * vibrato.at(time);
        // Summing up the phase keeps the wave continuous while the frequency glides; multiplying
        // the current frequency by the time would make it jump.
        phase += TURN * current * unsteady / SAMPLE_RATE;
        // The cap keeps the harmonics falling in strength, so that their loop ends even at a
        // frequency near 0.
        const double voice = harmonics(phase, current, std::min(brightness.at(time), 0.98));
        if (!hasFormants) {
            return voice;
        }
        return UNFILTERED_SHARE * voice + throat[0].next(voice, formant1.at(time) * pitch, FORMANT_Q).band +
               throat[1].next(voice, formant2.at(time) * pitch, FORMANT_Q).band;
    });
}

} // namespace bake
