// The real programs, from outside: the game in a window on an X server of its own, and the baker.

#include "platform/host/ChildProcess.hpp"
#include "platform/storage/Address.hpp"
#include "tools/bench/Figures.hpp"
#include "tools/bench/Percentile.hpp"
#include "tools/bench/ScratchFolder.hpp"
#include "tools/bench/Stopwatch.hpp"

#include <benchmark/benchmark.h>

#include <csignal>
#include <thread>

namespace {

using namespace bench;
using namespace std::chrono_literals;
using platform::host::ChildProcess;
using Program = std::unique_ptr<ChildProcess>;

std::string ownProgram(const char* name) {
    return platform::storage::applicationFolder() / name;
}

Program start(const std::vector<std::string>& command) {
    Program program = ChildProcess::start(command);
    if (!program) {
        throw std::runtime_error("couldn't start " + command.front());
    }
    return program;
}

// Looks through all the output so far every 2 ms. It throws if the program ends or 60 seconds pass
// first, and adds the output to the message.
void awaitOutput(ChildProcess& program, std::string_view text) {
    const Milliseconds deadline = platform::Clock::wall() + 60s;
    while (program.output().find(text) == std::string::npos) {
        std::this_thread::sleep_for(2ms);
        if (program.poll() || platform::Clock::wall() > deadline) {
            throw std::runtime_error("a program never said \"" + std::string(text) + "\"\n" + program.output());
        }
    }
}

int awaitEnd(ChildProcess& program) {
    while (true) {
        if (const auto outcome = program.poll()) {
            return outcome->status;
        }
        std::this_thread::sleep_for(10ms);
    }
}

void run(const std::vector<std::string>& command) {
    if (awaitEnd(*start(command)) != 0) {
        throw std::runtime_error(command.front() + " failed");
    }
}

/// Where the programs that this process starts will open their windows.
class XServer {
public:
    // With -displayfd 1 the server picks a free display and writes its number to standard output.
    // -noreset keeps it from resetting when its last client leaves, as happens between launches.
    XServer() : _server(start({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1920x1200x24"})) {
        // The number is complete once its newline has arrived.
        awaitOutput(*_server, "\n");
        // An output of 99 and a newline becomes ":99". Programs started from now on inherit these
        // variables, so the server must exist before the game is launched.
        setenv("DISPLAY", (":" + std::to_string(std::stoi(_server->output()))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer() {
        // An id of zero or below would make kill signal a whole group of processes.
        if (_server->id() > 0 && kill(_server->id(), SIGTERM) == 0) { // so that it removes its socket
            awaitEnd(*_server);
        }
    }

private:
    Program _server;
};

Program launchGame(const ScratchFolder& saves) {
    Program game =
        start({"sh", "-c", R"(exec "$0" --verbose --data-dir "$1" 2>&1)", ownProgram("hurlafossil"), saves.path});
    awaitOutput(*game, "[TitleScreenFlAn.enterFinish]");
    return game;
}

void launchToTitle(benchmark::State& state) {
    const XServer server;
    const ScratchFolder saves;
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const Stopwatch watch;
        const Program game = launchGame(saves);
        // Taken before the game is destroyed, so its shutdown is not in the figure.
        times.push_back(watch.cost().elapsed);
    }
    // With five launches the median is at index 0.5 * 4 = 2, the third of the sorted times, so one
    // slow launch does not decide it.
    addBudget("from launch to the running title, in a window", percentile(times, 0.5), 1000, "ms");
}
BENCHMARK(launchToTitle)->Iterations(5)->Unit(benchmark::kMillisecond);

void inactiveWindow(benchmark::State& state) {
    const XServer server;
    const ScratchFolder saves;
    const Program game = launchGame(saves);
    // The window gets the focus first, so that giving it to the root window afterwards is a real
    // loss of focus.
    run({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Hurlafossil$", "windowfocus", "--sync"});
    std::this_thread::sleep_for(1s);
    run({"xdotool", "search", "--maxdepth", "0", "--name", "", "windowfocus"}); // the root window
    std::this_thread::sleep_for(1s);

    clockid_t gameClock{};
    // Counts the processor time of the game's process instead of this one's, which merely sleeps.
    clock_getcpuclockid(game->id(), &gameClock);
    const Stopwatch watch(gameClock);
    for ([[maybe_unused]] auto iteration : state) {
        std::this_thread::sleep_for(4s);
    }
    const Cost cost = watch.cost();
    // A game that had ended would use no processor time and seem to meet the budget.
    if (game->poll()) {
        throw std::runtime_error("the game ended");
    }
    // One percent of the 4 seconds is 40 ms of processor time.
    addBudget("processor time while the window is inactive", 100 * cost.processor / cost.elapsed, 1, "% of a core");
}
BENCHMARK(inactiveWindow)->Iterations(1)->Unit(benchmark::kSecond);

void coldBake(benchmark::State& state) {
    const ScratchFolder assets;
    const Stopwatch watch;
    for ([[maybe_unused]] auto iteration : state) {
        run({ownProgram("hurlafossil-bake"), "--assets", assets.path});
    }
    // Milliseconds become seconds here. The sizes below are in decimal megabytes, so 40 stands for
    // 40000000 bytes.
    addBudget("a cold bake", watch.cost().elapsed / 1000, 120, "s");

    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets.path)) {
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    addBudget("the baked assets", static_cast<double>(bytes) / 1e6, 40, "MB");
}
// A second iteration would find the folder already filled and the bake would no longer be cold.
BENCHMARK(coldBake)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
