// What the catalogue costs: reading it at start-up, and tracing a piece, which has a budget of 5 ms.

#include "framework/physics/DisplayObjectBitmapIso.hpp"
#include "framework/physics/IsoBody.hpp"
#include "game/game/data/GameData.hpp"
#include "platform/classic/Container.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/Files.hpp"
#include "tools/bench/Figures.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace {

using com::marrowjet::haf::GameData;
using platform::Milliseconds;

// The file must be readable, since the optional is dereferenced without a check.
platform::Bytes catalogueFile() {
    return *platform::storage::readFile(platform::storage::resolveAddress("app:/assets/amf/museum/museumData.amf"));
}

void importCatalogue(benchmark::State& state) {
    // Read once before the loop, so the timing covers the import and not the disk.
    const std::optional<platform::Bytes> file = catalogueFile();
    for ([[maybe_unused]] const auto iteration : state) {
        GameData::importSets(file);
    }
}
BENCHMARK(importCatalogue)->Unit(benchmark::kMillisecond);

/// Every iteration traces all the pieces; the figures are of single pieces, each at its mean time.
void traceAllFossils(benchmark::State& state) {
    namespace physics = com::pellbrook::physics;
    // Must come before the count of pieces is asked for, as that sizes the list of times.
    GameData::importSets(catalogueFile());
    std::vector<Milliseconds> times(GameData::numTotalIncludingHidden());
    for ([[maybe_unused]] const auto iteration : state) {
        for (int boneID = 0; boneID < std::ssize(times); ++boneID) {
            const auto start = std::chrono::steady_clock::now();
            const physics::DisplayObjectBitmapIso iso(GameData::getDrawing(boneID));
            benchmark::DoNotOptimize(physics::IsoBody::run(iso, iso.bounds));
            // Adds up over the iterations, so each entry is a sum for one piece. The time includes
            // fetching the drawing and building the bitmap from it.
            times[boneID] += std::chrono::steady_clock::now() - start;
        }
    }
    const Milliseconds total = std::accumulate(times.begin(), times.end(), Milliseconds{});
    // This divides by the number of pieces, and kAvgIterations divides by the iterations when the
    // counter is reported.
    state.counters["meanPieceMs"] = {total.count() / std::ssize(times), benchmark::Counter::kAvgIterations};
    // All pieces have equally many iterations, so the largest sum belongs to the largest mean: 60
    // ms over 20 iterations is 3 ms.
    bench::addBudget("tracing the slowest piece",
                     std::ranges::max(times).count() / static_cast<double>(state.iterations()), 5, "ms");
}
BENCHMARK(traceAllFossils)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
