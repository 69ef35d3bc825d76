#pragma once

#include "game/game/zones/TargetZones.hpp"

namespace com::marrowjet::haf {

/// Tells the player where a dinosaur lies: a white glow in the good zone, and in the bad one a red pulse with a
/// throb that grows louder.
class ZoneGlow {
public:
    static constexpr std::uint32_t goodColour = 0xFFFFFF;
    static constexpr std::uint32_t badColour = 0x9D1111;

    /// Each frame, for each dinosaur.
    void light(DinoPhysObj& dinosaur, TargetZones::Membership zones);
    /// Each frame, after that.
    void pulse();

    /// For a dinosaur in both zones; it pulses between the other two.
    std::uint32_t bothColour = badColour;

private:
    static constexpr double QUIETEST = 0.2;

    void beat();

    double _glowPulseTime = 0; ///< In radians.
    double _glowPulseAmount = 1;
    double _glowPulseVolume = QUIETEST;
    bool _glowPulseBeat = false;
    bool _dinoIn = false;
};

} // namespace com::marrowjet::haf
