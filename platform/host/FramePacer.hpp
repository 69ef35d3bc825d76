#pragma once

#include "platform/core/Time.hpp"

namespace platform::host {

/// Turns real time into ticks: sixty a second, whatever the display's rate.
class FramePacer {
public:
    /// After a longer stall the game slows down instead of leaping.
    static constexpr int MAX_TICKS_PER_FRAME = 3;

    /// A display within 1 % of 60 Hz is followed exactly, one tick per refresh, so that motion never stutters.
    void setRefreshRate(double hertz);

    /// How many ticks to run now that so much real time has passed since the last call.
    [[nodiscard]] int ticksDue(Milliseconds elapsed);
    [[nodiscard]] Milliseconds untilNextTick() const { return TICK - _owed; }

private:
    Milliseconds _owed{0};
    bool _snaps = false;
    bool _hasWaited = false;
};

} // namespace platform::host
