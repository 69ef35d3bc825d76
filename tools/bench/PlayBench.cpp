// A whole tick of the real game, HUD and all, with 50 eggs on the field. Budgets: 0.25 ms at the median and 2 ms at
// the 99th percentile without drawing, and 15 draw calls for the level.

#include "game/game/GameLevel.hpp"
#include "platform/gpu/Display.hpp"
#include "tools/bench/Allocations.hpp"
#include "tools/bench/Figures.hpp"
#include "tools/bench/Percentile.hpp"
#include "tools/drive/Autoplay.hpp"
#include "tools/drive/State.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace com::marrowjet::haf;

constexpr std::size_t EGGS = 50;
constexpr int ROUNDS = 10;
constexpr int PATIENCE = 3600;

GameLevel& startRun(drive::Driver& driver) {
    driver.tickUntil([] { return drive::stateIs("running", "true") && drive::stateIs("overlays", "none"); }, PATIENCE);
    driver.tap({0, 0});
    driver.tickUntil([] { return drive::currentLevel() != nullptr; }, PATIENCE);
    return *drive::currentLevel();
}

/// Each round's end brings more.
void keepEggs(FieldStock& field) {
    while (field.eggs().size() > EGGS) {
        field.remove(*field.eggs().front());
    }
    field.spawnEggs(static_cast<int>(EGGS - field.eggs().size()));
}

int countDrawCalls(drive::Driver& driver, const GameLevel& level, bool withHud) {
    for (const auto& sibling : level.parent()->children()) {
        sibling->setVisible(withHud || sibling.get() == &level);
    }
    driver.host().draw();
    return gpu::Display::current()->drawCalls();
}

/// Measures the third throw of each round, from the line until the zones have acted.
void crowdedPlayTick(benchmark::State& state) {
    drive::Driver driver({.progress = "early"});
    GameLevel& level = startRun(driver);
    Lifetime run;
    // The run must not end: the bad zone is switched off again whenever it has been placed.
    driver.onAfterTick.add(run, [&level] { level.zones().bad->setEnabled(false); });

    std::vector<double> times;
    std::vector<double> allocations;
    int drawCalls = 0;
    int drawCallsWithHud = 0;
    for ([[maybe_unused]] auto iteration : state) {
        keepEggs(level.field());
        drive::autoplay(driver, GameLevel::HEADS);
        while (level.headsLeftNum == 1) {
            const long allocated = bench::allocationCount();
            const Milliseconds start = Clock::wall();
            driver.tick();
            times.push_back((Clock::wall() - start).count());
            allocations.push_back(static_cast<double>(bench::allocationCount() - allocated));
            if (times.size() % platform::TICKS_PER_SECOND == 0) {
                level.zones().bad->setEnabled(true);
                drawCalls = std::max(drawCalls, countDrawCalls(driver, level, false));
                drawCallsWithHud = std::max(drawCallsWithHud, countDrawCalls(driver, level, true));
                level.zones().bad->setEnabled(false);
            }
        }
    }
    bench::addBudget("a tick with 50 eggs, median", bench::percentile(times, 0.5), 0.25, "ms");
    bench::addBudget("a tick with 50 eggs, 99th percentile", bench::percentile(times, 0.99), 2, "ms");
    bench::addBudget("draw calls of the field with 50 eggs", drawCalls, 15);
    bench::addBudget("the same with the HUD", drawCallsWithHud, 15);
    state.counters["medianAllocations"] = bench::percentile(allocations, 0.5);
}
BENCHMARK(crowdedPlayTick)->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);

} // namespace
