// The physics under seeded throws with the real pieces. Budgets: nothing escapes and every throw ends; with 50 eggs and
// three full dinosaurs a tick takes 0.25 ms at the median and 2 ms at the 99th percentile, and 15 draw calls.

#include "framework/texture/TextureManager.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/gpu/Display.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "tools/bench/Figures.hpp"
#include "tools/bench/OwnProcess.hpp"
#include "tools/bench/Percentile.hpp"
#include "tools/drive/ThrowTrial.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <list>

namespace {

using namespace com::marrowjet::haf;
using bench::percentile;
using drive::ThrowTrial;

/// The throws are shared among this many processes, each with its own seed.
constexpr int SEEDS = 8;

// The list is filled before the first result is read, so the shares can overlap instead of running
// one after another. A list also leaves its elements where they were built when it grows, so a
// share never has to be moved.
ThrowTrial::Tally runInShares(int throws) {
    std::list<bench::OwnProcess> shares;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        shares.emplace_back([seed, throws] {
            drive::useBakedAssets();
            // The division drops any remainder: 2000 throws give each seed 250, and 2001 would
            // still run only 2000.
            const ThrowTrial::Tally tally = ThrowTrial::run(seed, throws / SEEDS);
            // An array without keys, so the order here must match the indices 0 to 4 that are read
            // back below.
            return nlohmann::ordered_json{tally.escapes, tally.endless, tally.overdue, tally.fellShort, tally.frames};
        });
    }
    ThrowTrial::Tally all;
    for (bench::OwnProcess& share : shares) {
        const nlohmann::ordered_json tally = share.result();
        all.escapes += tally[0].get<int>();
        all.endless += tally[1].get<int>();
        all.overdue += tally[2].get<int>();
        all.fellShort += tally[3].get<int>();
        std::ranges::copy(tally[4].get<std::vector<int>>(), std::back_inserter(all.frames));
    }
    return all;
}

void seededThrows(benchmark::State& state) {
    ThrowTrial::Tally tally;
    for ([[maybe_unused]] auto iteration : state) {
        tally = runInShares(static_cast<int>(state.range()));
    }
    // The number of frame counts gathered from the shares goes into the label, rather than the
    // number of throws asked for.
    bench::addBudget(platform::joinWords("escapes and endless throws in", tally.frames.size()),
                     tally.escapes + tally.endless, 0);
    state.counters["overdue"] = tally.overdue;
    state.counters["fellShort"] = tally.fellShort;
    state.counters["medianSeconds"] = percentile(tally.frames, 0.5) / platform::TICKS_PER_SECOND;
    // A share of 1 picks the largest value, so this is the longest throw, in seconds once its
    // ticks are divided.
    state.counters["longestSeconds"] = percentile(tally.frames, 1) / platform::TICKS_PER_SECOND;
    if (tally.escapes > 0 || tally.endless > 0) {
        // This marks the run as an error, which `LineReporter` records and which makes the whole
        // bench exit with a failure.
        state.SkipWithError(platform::joinWords(tally.escapes, "escapes,", tally.endless, "endless").c_str());
    }
}
BENCHMARK(seededThrows)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

void loadFieldAtlases() {
    const std::vector<std::pair<std::string, texture::Prefixes>> atlases{
        {"bone", {}}, {"objects", {"cn", "eb", "bd", "mag", "scr"}}, {"goodBadSpot", {"gbs"}}};
    // Set before the atlases are added and loaded, so that it is in force for each of them.
    texture::TextureManager::maxAutoSizedTexture = texture::TextureManager::TEXTURE_SIZE_HALF;
    for (const auto& [name, prefixes] : atlases) {
        texture::TextureManager::addAtlas(name, name + "/" + name, prefixes);
        texture::TextureManager::loadAtlas(name);
        // Loading moves on only as the ticker ticks, and no frame loop runs here to do that.
        while (!texture::TextureManager::hasLoadedAtlas(name)) {
            platform::Ticker::tick();
        }
    }
}

/// Measures the third throw of each round, when the field is at its fullest.
void crowdedFieldTick(benchmark::State& state) {
    host::HeadlessHost host(720, 1280);
    gpu::Display display(host.stage());
    display.start();
    drive::useBakedAssets();
    loadFieldAtlases();
    // A fixed seed, so that the flings drawn below repeat from one run to the next.
    platform::Random::seed(2);

    std::vector<double> tickTimes;
    int drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ThrowTrial trial(50, 5);
        // The middle of the 720 by 1280 stage.
        trial.field->setPosition(360, 640);
        display.root()->addChild(trial.field);
        ThrowTrial::Tally tally;
        // Every call plays on in the same trial, so dinosaurs pile up from throw to throw. The
        // tally is only there because `play` needs one; nothing reads it.
        const auto throwFullDinosaur = [&] {
            trial.play({.bones = 8, .fling = {platform::Random::between(-15, 15), platform::Random::between(-90, -20)}},
                       tally);
        };
        throwFullDinosaur();
        throwFullDinosaur();

        Lifetime measuring;
        Milliseconds start;
        // Attached after two throws, so only the ticks of the third are timed. The library's own
        // time for this benchmark covers the whole round, which is why the budgets use `tickTimes`
        // instead.
        trial.onBeforeTick.add(measuring, [&] { start = platform::Clock::wall(); });
        trial.onAfterTick.add(measuring, [&] { tickTimes.push_back((platform::Clock::wall() - start).count()); });
        throwFullDinosaur();
        host.draw();
        // One frame is drawn a round, after the third throw, and the costliest of the rounds is
        // kept.
        drawCalls = std::max(drawCalls, display.drawCalls());
        // Otherwise the next round would be drawn with this field still on the stage.
        trial.field->removeFromParent();
    }
    // The percentiles are taken over the ticks of all twenty rounds together, not round by round.
    bench::addBudget("a tick with 50 eggs and three full dinosaurs, median", percentile(tickTimes, 0.5), 0.25, "ms");
    bench::addBudget("the same, 99th percentile", percentile(tickTimes, 0.99), 2, "ms");
    bench::addBudget("the same, draw calls", drawCalls, 15);
}
BENCHMARK(crowdedFieldTick)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
