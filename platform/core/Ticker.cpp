/*
 * Runs the stages of one tick in a fixed order.
 */
#include "platform/core/Ticker.hpp"

#include "platform/core/Background.hpp"
#include "platform/core/Timers.hpp"
#include "platform/core/Tween.hpp"

namespace platform {

void Ticker::tick() {
    Clock::advance();
    onInput.dispatch();
    Timers::fireDue();
    Background::deliverFinished();
    onBetweenFrames.dispatch();
    onFrame.dispatch();
    Tween::advanceAll();
    onAnimate.dispatch();
    // Comes last, so what earlier stages passed to releaseLater on this thread outlives their
    // dispatches.
    releaseNow();
}

void Ticker::tick(int count) {
    for (int i = 0; i < count; ++i) {
        tick();
    }
}

} // namespace platform
