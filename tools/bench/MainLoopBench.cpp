/*
 * Measures what a tick of the main loop costs in two cases: with an idle screen, where allocations
 * are counted, and with analytics hits going to a server that does not reply, where the longest
 * tick matters. Both run the ticks themselves through Ticker, with no window.
 */
#include "framework/screens/ScreenManager.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/services/Tracker.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tools/bench/Allocations.hpp"
#include "tools/bench/ScratchFolder.hpp"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

using namespace platform;

/// A whole tick of the screen manager and the frame clock, with a screen that does nothing.
void idleTick(benchmark::State& state) {
    com::pellbrook::screens::ScreenManager manager;
    manager.pushScreen(std::make_shared<com::pellbrook::screens::AbstractScreen>());
    Lifetime lifetime;
    Ticker::onFrame.add(lifetime, [&manager] { manager.update(); });
    // Lets first-time work happen before the count starts.
    Ticker::tick();

    const long before = bench::allocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        Ticker::tick();
    }
    // A total over all the iterations, not a figure per tick.
    const long allocations = bench::allocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(idleTick);

/// A tick that sends an analytics hit to a server on this machine that never answers.
void tickWithDeadAnalyticsServer(benchmark::State& state) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one, and getsockname below finds out
    // which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // Nothing ever calls accept. The system can still complete a connection from the queue, so a
    // client may connect and send, and then hears nothing.
    if (bind(server, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(server, 1) != 0) {
        state.SkipWithError("no loopback");
    }
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);

    const bench::ScratchFolder folder;
    storage::LocalStore::setFolder(folder.path);
    services::Tracker tracker("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)), "XX-1-1");
    Milliseconds worst{0};
    for ([[maybe_unused]] auto iteration : state) {
        const Milliseconds start = Clock::wall();
        tracker.screenView("TitleScreen");
        Ticker::tick();
        // The mean would hide a stall: one of 300 ms in 600 ticks adds just 0.5 ms to it.
        worst = std::max(worst, Clock::wall() - start);
    }
    state.counters["worst_ms"] = worst.count();
    close(server);
}
BENCHMARK(tickWithDeadAnalyticsServer)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
