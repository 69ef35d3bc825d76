#pragma once

#include <chrono>

namespace platform {

/// The two convert into each other by themselves; `count()` gives the plain number.
using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

constexpr int TICKS_PER_SECOND = 60;
constexpr Milliseconds TICK{1000.0 / TICKS_PER_SECOND};

/// Game time moves by exactly one TICK per tick, whatever the display does, and stands still between ticks.
class Clock {
public:
    /// Game time since the start.
    [[nodiscard]] static Milliseconds now();
    /// Ticks begun since the start.
    [[nodiscard]] static long ticks();
    /// Real time from some fixed moment. Nothing that decides the course of a run may read it.
    [[nodiscard]] static Milliseconds wall();

private:
    friend class Ticker;
    static void advance();
};

} // namespace platform
