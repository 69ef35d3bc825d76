/*
 * Measures what sound costs a frame: loading and starting a long tune, and ticks in which short
 * sounds start over one that plays already. Both benchmarks first point the asset manager at the
 * baked files, and are skipped when the tune is not among them.
 */
#include "framework/assets/AssetManager.hpp"
#include "framework/assets/FileAssetSource.hpp"
#include "framework/audio/Audio.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/sound/Mixer.hpp"
#include "tools/bench/Figures.hpp"
#include "tools/bench/Stopwatch.hpp"

#include <benchmark/benchmark.h>

namespace com::pellbrook::audio {
namespace {

using assets::AssetManager;

const std::string TUNE = "music/loop.mp3";
const std::string HIT = "sfx/egghit1.mp3";

bool useBakedSounds(benchmark::State& state) {
    AssetManager::setAssetSource(std::make_unique<assets::FileAssetSource>("assets/"));
    AssetManager::addAssetTypeSource("mp3", "mp3/");
    if (!AssetManager::hasAsset(TUNE)) {
        // The benchmark may return after this without entering its loop.
        state.SkipWithError("the sounds are not baked");
        return false;
    }
    return true;
}

/// What the frame pays the first time: reading the file, measuring it and handing it to the decoder's thread.
void startTuneForTheFirstTime(benchmark::State& state) {
    if (!useBakedSounds(state)) {
        return;
    }
    AudioTrack track;
    double spent = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const bench::Stopwatch watch;
        sound::SoundHandle tune = AssetManager::loadSound(TUNE);
        track.playLongAudioSound(tune);
        // Counts the load and the start alone, for the budget below. The rest of the round runs
        // with the benchmark's timer paused.
        spent += watch.cost().elapsed;

        state.PauseTiming();
        benchmark::DoNotOptimize(tune->samples().data());
        tune.reset();
        platform::Ticker::tick();
        state.ResumeTiming();
    }
    // The mean for one start: 20 rounds that spend 30 in all give 1.5.
    bench::addBudget("starting a tune", spent / static_cast<double>(state.iterations()), 2, "ms");
}
BENCHMARK(startTuneForTheFirstTime)->Unit(benchmark::kMillisecond)->Iterations(20);

/// A tick in which two hits start over the tune, so that about sixteen sound at once.
void tickWithHits(benchmark::State& state, bool mixed) {
    if (!useBakedSounds(state)) {
        return;
    }
    Lifetime lifetime;
    if (mixed) {
        // The listener ignores the samples, so the two variants differ only in whether the mixer
        // has one.
        sound::Mixer::onOutput().add(lifetime, [](std::span<const float>) {});
    }
    AudioTrack track;
    track.playLongAudioFile(TUNE);
    // Keeps the tick that follows the start of the tune out of the measured loop.
    platform::Ticker::tick();
    for ([[maybe_unused]] const auto iteration : state) {
        track.playShortAudioFile(HIT);
        track.playShortAudioFile(HIT);
        platform::Ticker::tick();
    }
}
BENCHMARK_CAPTURE(tickWithHits, unheard, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(tickWithHits, mixed, true)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace com::pellbrook::audio
