/*
 * Feeds the pacer made-up frame times and checks how many game ticks it hands out for them.
 */
#include "platform/host/FramePacer.hpp"

#include "platform/core/Random.hpp"

#include <gtest/gtest.h>

namespace platform::host {
namespace {

TEST(FramePacer, TicksSixtyTimesASecondAtAnyRefreshRate) {
    for (const int hertz : {30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        pacer.setRefreshRate(hertz);
        for (int second = 0; second < 10; ++second) {
            int ticks = 0;
            for (int frame = 0; frame < hertz; ++frame) {
                // The sum over a second must be exactly 60, whatever the share per frame: 2 at 30
                // Hz, but a mix of 0 and 1 at 144 Hz.
                ticks += pacer.ticksDue(Seconds{1.0 / hertz});
            }
            ASSERT_EQ(ticks, 60) << hertz << " Hz";
        }
    }
}

TEST(FramePacer, ADisplayNearSixtyHertzGetsOneTickPerFrameDespiteJitter) {
    for (const double hertz : {59.6, 59.94, 60.4}) {
        FramePacer pacer;
        pacer.setRefreshRate(hertz);
        RandomStream random(1);
        Milliseconds last{0};
        for (int frame = 1; frame < 10000; ++frame) {
            // The jitter is added to the ideal time and not to the previous one, so it doesn't
            // build up. A frame can still seem up to 1 ms too long or too short.
            const Milliseconds now = Seconds{frame / hertz} + Milliseconds{random.between(-0.5, 0.5)};
            ASSERT_EQ(pacer.ticksDue(now - last), 1) << hertz << " Hz, frame " << frame;
            last = now;
        }
    }
}

TEST(FramePacer, AStallIsNotMadeUpFor) {
    FramePacer pacer;
    // Five seconds would be 300 ticks. Three are given and the rest is dropped, as the next
    // millisecond yields none.
    EXPECT_EQ(pacer.ticksDue(Seconds{5}), 3);
    EXPECT_EQ(pacer.ticksDue(Milliseconds{1}), 0);
}

} // namespace
} // namespace platform::host
