/*
 * Tints each dinosaur's glow by the zones it lies in and drives one pulse that they all share.
 * light draws with the values the last pulse call left and notes in _dinoIn whether a dinosaur
 * touches the bad zone; pulse then moves the wave on, may throb, and clears the note for the next
 * frame.
 */
#include "game/game/level/ZoneGlow.hpp"

#include "game/audio/Sfx.hpp"
#include "game/game/physobj/DinoPhysObj.hpp"

#include <algorithm>
#include <cmath>

namespace com::marrowjet::haf {
namespace {

constexpr double RADIANS_PER_FRAME = 0.2;
constexpr double BEAT_ABOVE = 0.8;
constexpr double REARM_BELOW = 0.05;

constexpr double LOUDEST = 1.5;
constexpr double VOLUME_STEP = 0.1;
constexpr double VOLUME_SCALE = 0.4;

std::uint32_t blend(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t colour = 0;
    for (const int shift : {16, 8, 0}) {
        const double start = (from >> shift) & 0xFF;
        const double end = (to >> shift) & 0xFF;
        colour |= static_cast<std::uint32_t>(start + (end - start) * share) << shift;
    }
    return colour;
}

} // namespace

void ZoneGlow::light(DinoPhysObj& dinosaur, TargetZones::Membership zones) {
    dinosaur.glow->setVisible(zones.good || zones.bad);
    dinosaur.glow->setAlpha(zones.bad && !zones.good ? _glowPulseAmount : 1);
    dinosaur.setColor(!zones.bad ? goodColour : zones.good ? bothColour : badColour);
    _dinoIn = _dinoIn || zones.bad;
}

void ZoneGlow::pulse() {
    _glowPulseTime += RADIANS_PER_FRAME;
    const double level = (std::sin(_glowPulseTime) + 1) / 2;
    // The gap between the two thresholds gives one beat per wave, about every 31 frames at 0.2
    // radians a frame.
    if (level > BEAT_ABOVE && !_glowPulseBeat) {
        beat();
    } else if (level < REARM_BELOW) {
        _glowPulseBeat = false;
    }
    _glowPulseAmount = 1 - level;
    bothColour = blend(badColour, goodColour, level);
    _dinoIn = false;
}

void ZoneGlow::beat() {
    _glowPulseBeat = true;
    // The first beat with a dinosaur inside plays at 0.3 * 0.4 = 0.12; later ones climb to 0.6. A
    // beat without one resets the climb.
    _glowPulseVolume = _dinoIn ? std::min(_glowPulseVolume + VOLUME_STEP, LOUDEST) : QUIETEST;
    if (_dinoIn) {
        playSfx("lava pulse sfx", _glowPulseVolume * VOLUME_SCALE);
    }
}

} // namespace com::marrowjet::haf
