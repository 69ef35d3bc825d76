// Whole ticks of the two digs, from the tap that asks for one until its scene has played. No tick should take 16 ms.

#include "platform/core/Background.hpp"
#include "tools/bench/Percentile.hpp"
#include "tools/drive/Autoplay.hpp"
#include "tools/drive/State.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace com::marrowjet::haf;

constexpr int PATIENCE = 3600;
constexpr int SCENE_TICKS = 300;
constexpr Point DECLINE_SUGGESTION{0, 330};

void reachHub(drive::Driver& driver) {
    driver.tickUntil([] { return drive::stateIs("running", "true") && drive::stateIs("overlays", "none"); }, PATIENCE);
    driver.tap({0, 0});
    drive::autoplay(driver, 100);
    driver.tap({0, 0});
    driver.tick(SCENE_TICKS);
    driver.tap(DECLINE_SUGGESTION);
}

void digTicks(benchmark::State& state, Point button) {
    drive::Driver driver({.progress = "early"});
    reachHub(driver);
    // As in the window, no tick waits for a picture to be decoded.
    platform::Background::setLockstep(false);
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        driver.tap(button);
        for (int played = 0; played < SCENE_TICKS; played += drive::stateIs("running", "true") ? 1 : 0) {
            const Milliseconds start = Clock::wall();
            driver.tick();
            times.push_back((Clock::wall() - start).count());
        }
    }
    platform::Background::setLockstep(true);
    state.counters["p99Ms"] = bench::percentile(times, 0.99);
    state.counters["longestMs"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK_CAPTURE(digTicks, fund, Point{0, -330})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(digTicks, mega, Point{0, -90})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
