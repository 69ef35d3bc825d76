// From starting the process to the first frame of the running title screen. Budget: under a second.

#include "platform/core/Time.hpp"
#include "platform/storage/Address.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

/// The game launches once in a process, so each launch is one of the driver.
void launchToTitle(benchmark::State& state) {
    setenv("DRIVER", (platform::storage::applicationFolder() / "hurlafossil-drive").c_str(), 1);
    const char* const command = R"(printf 'until screen TitleScreenFlAn\nshot /dev/null\nstate\n' | "$DRIVER" -)";

    double ticks = 0;
    for ([[maybe_unused]] auto iteration : state) {
        FILE* const output = popen(command, "r");
        const auto reached = output ? nlohmann::json::parse(output, nullptr, false) : nlohmann::json{};
        if (!output || pclose(output) != 0 || !reached.is_object()) {
            state.SkipWithError("the driver did not reach the title screen");
            return;
        }
        ticks = reached["tick"];
    }
    // The driver does not wait between ticks. A window does, for at most this long on top.
    state.counters["waitingMs"] = ticks * platform::TICK.count();
}
BENCHMARK(launchToTitle)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
