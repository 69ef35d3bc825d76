/*
 * Filters samples and adds the echoes of a room. A filter carries two state values from sample to
 * sample, so each signal needs its own, fed in order. The room is a sum of parallel feedback
 * echoes, smeared by diffusers in series and then mixed under the dry sound.
 */
#include "tools/bake/sound/Filters.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

// The tangent in Filter::next grows without bound towards half the sample rate, so frequencies are
// held below it.
constexpr double HIGHEST_FREQUENCY = 0.45 * SAMPLE_RATE;

constexpr double ROOM_TIME = 0.55;
constexpr double ROOM_DAMPING = 0.35;
constexpr double DIFFUSION = 0.6;
// Primes, so that the echoes never line up into a pitch.
constexpr std::array<std::size_t, 6> ECHO_DELAYS{863, 1021, 1193, 1361, 1543, 1733};
constexpr std::array<std::size_t, 3> DIFFUSION_DELAYS{347, 113, 41};

Samples echoesOf(const Samples& dry, std::size_t delay) {
    // Every delay decays by 60 dB over ROOM_TIME: one that lasts a tenth of it loses 6 dB a round.
    const double feedback = fromDecibels(-60 * secondsAt(delay) / ROOM_TIME);
    Samples echoes(dry.size());
    double damped = 0;
    for (std::size_t index = delay; index < dry.size(); ++index) {
        // Keeping 35% of the previous output dulls the echo further on each round.
        damped = std::lerp(dry[index - delay] + feedback * echoes[index - delay], damped, ROOM_DAMPING);
        echoes[index] = static_cast<float>(damped);
    }
    return echoes;
}

void diffuse(Samples& samples, std::size_t delay) {
    // A copy, because the loop still needs input values at places it has already overwritten.
    const Samples input = samples;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double delayed = index < delay ? 0 : input[index - delay] + DIFFUSION * samples[index - delay];
        samples[index] = static_cast<float>(delayed - DIFFUSION * input[index]);
    }
}

} // namespace

Filter::Output Filter::next(double input, double frequency, double q) {
    const double gain = std::tan(std::numbers::pi * std::min(frequency, HIGHEST_FREQUENCY) / SAMPLE_RATE);
    const double damping = 1 / q;
    const double high = (input - (gain + damping) * _bandState - _lowState) / (1 + gain * (gain + damping));
    const double band = gain * high + _bandState;
    const double low = gain * band + _lowState;
    _bandState = band + gain * high;
    _lowState = low + gain * band;
    // The damping factor brings the band's gain at its centre to 1 for any q.
    return {low, band * damping, high};
}

void highPass(Samples& samples, double frequency) {
    Filter filter;
    for (float& sample : samples) {
        sample = static_cast<float>(filter.next(sample, frequency).high);
    }
}

void addRoom(Samples& samples, double amount) {
    samples.resize(samples.size() + samplesIn(ROOM_TIME));
    Samples room;
    for (const std::size_t delay : ECHO_DELAYS) {
        mixInto(room, echoesOf(samples, delay), 0, 1);
    }
    for (const std::size_t delay : DIFFUSION_DELAYS) {
        diffuse(room, delay);
    }
    // An amount of 0.5 makes the room's RMS half that of the sound. A silent room is skipped,
    // which avoids dividing by zero.
    if (const double strength = rmsOf(room); strength > 0) {
        mixInto(samples, room, 0, amount * rmsOf(samples) / strength);
    }
}

} // namespace bake
