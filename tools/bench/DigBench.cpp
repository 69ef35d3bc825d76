// Whole ticks of the two digs, from the tap that asks for one until its scene has played. No tick should take 16 ms.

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
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        driver.tap(button);
        for (int tick = 0; tick < SCENE_TICKS; ++tick) {
            const Milliseconds start = Clock::wall();
            driver.tick();
            times.push_back((Clock::wall() - start).count());
        }
    }
    state.counters["medianMs"] = bench::percentile(times, 0.5);
    state.counters["longestMs"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK_CAPTURE(digTicks, fund, Point{0, -330})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(digTicks, mega, Point{0, -90})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
