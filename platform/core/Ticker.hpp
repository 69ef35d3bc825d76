#pragma once

#include "platform/core/Signal.hpp"

namespace platform {

/// One sixtieth of a second of the game. The window's loop, the driver and the tests all call `tick`.
class Ticker {
public:
    /// In order: the clock; onInput; due timers; finished background work; onBetweenFrames; onFrame; tweens;
    /// onAnimate; release of what was let go.
    static void tick();
    static void tick(int count);

    static inline Signal<> onInput;
    /// For news from outside that is polled: a sound's end, a dialog's answer, network progress.
    static inline Signal<> onBetweenFrames;
    /// The per-frame event.
    static inline Signal<> onFrame;
    /// For what moves by itself, such as particles.
    static inline Signal<> onAnimate;
};

} // namespace platform
