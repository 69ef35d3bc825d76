// Tours of every screen and page of the real game, in a window of the size that it opens with.

#include "game/HaFConfig.hpp"
#include "tools/bench/Figures.hpp"
#include "tools/bench/FrameMeter.hpp"
#include "tools/bench/Percentile.hpp"

#include <benchmark/benchmark.h>
#include <sched.h>

#include <cstdlib>

namespace {

using namespace bench;

constexpr double MOST_FLOORS = 1.5;
constexpr double LONGEST_TICK_MS = 16;
constexpr double MOST_TEXTURE_MB = 160;
/// Half of a screen change's frames are nearly empty, so it is judged by its slower ones.
constexpr double SLOW_SHARE = 0.9;
/// The machine that the budgets are set for.
constexpr int FEW_CORES = 3;

/// Two drive scripts, with ";" between their lines: the way to a sight, and what is done while it is measured.
struct Stop {
    std::string sight;
    std::string way;
    std::string stay = "wait 90";
};

const std::string START_RUN = "until screen TitleScreenFlAn; until overlays none; tap 0 0; until screen GameScreen;";
const std::string TO_HUB = "until screen MenuScreen; wait 30; tap 0 330; until overlays none;";

const std::vector<Stop> PLAY{
    {"title", "until screen TitleScreenFlAn; until overlays none"},
    {"bench", START_RUN + "until ready true", "down -280 390; move -90 420 60; up; wait 30"},
    {"help over the bench", "tap -435 -595; until overlays HelpPageOverlay"},
    {"field", "tap 0 420; autoplay 1", "wait 240"},
    {"field, scoring", "until stage score"},
    {"results", "autoplay 100; until overlays LevelFinishedOverlay", "wait 150"},
    {"hub, suggestion", "tap 0 0; until screen MenuScreen; until overlays SuggestionOverlay"},
    {"hub", "tap 0 330; until overlays none"},
    {"hub, ID card", "tap 300 600; until overlays IDCardOverlay"},
    {"share", "tap 0 0; until overlays none; tap -80 395; until screen ShareScreen", "tap -140 140; wait 90"},
    {"options", "tap 0 480; until screen MenuScreen; until overlays none; tap 270 395; until screen OptionsScreen"},
    {"scores", "tap 265 390; until screen MenuScreen; until overlays none; tap 95 395; until screen ScoresScreen"},
};

const std::vector<Stop> COLLECTION{
    {"hub, from a run given up", START_RUN + "tap -345 -595; tap 125 265; until screen MenuScreen"},
    {"museum", "until overlays none; tap 0 150; until screen MuseumScreen", "down 300 -300; move -300 -300 90; up"},
    {"museum, a card", "wait 90; tap 0 400; until overlays BoneInfoOverlay"},
    {"celebration", "tap 0 400; wait 5; tap 70 -600; until overlays DinoCompleteOverlay", "wait 150"},
    {"museum, a warning", "tap -200 555; wait 5; tap -45 555; until overlays MegaDigWarningOverlay"},
    {"mega dig", "tap 110 260; until screen MegaDigScreen"},
    {"mega dig, a finished set", "down -250 200; move 0 -182 10; up; until overlays MuseumBlockOverlay"},
};

const std::vector<Stop> FIRST_GAME{
    {"bench, tutorial", START_RUN + "until overlays TutorialOverlay"},
    {"hub, first help", "autoplay 100; tap 0 0; until screen MenuScreen; until overlays HelpPageOverlay"},
    {"fund dig", "tap 0 400; until screen FundDigScreen", "wait 180"},
    {"museum, tutorial", "until overlays HelpPageOverlay; tap 0 -400; until screen MuseumScreen"},
    {"bench, from the menus", "down 0 -110; move -94 255 20; up; wait 30; down 0 -450; move -94 255 20; up;"
                              "tap -150 -175; until overlays none; tap 273 555; until screen GameScreen"},
};

double typical(const std::vector<Cost>& costs, double Cost::*kind, double share = 0.5) {
    std::vector<double> values(costs.size());
    std::ranges::transform(costs, values.begin(), [kind](const Cost& cost) { return cost.*kind; });
    return percentile(values, share);
}

/// Elapsed time against the limit, and processor time in brackets.
std::string inFloors(const FrameMeter::Frames& frames, double share) {
    if (frames.game.empty()) {
        return "";
    }
    const auto ratio = [&](double Cost::*kind) {
        return typical(frames.game, kind, share) / typical(frames.floor, kind, share);
    };
    return figure(ratio(&Cost::elapsed), MOST_FLOORS) + " (" + figure(ratio(&Cost::processor)) + ")";
}

void addSight(const std::string& table, const std::string& sight, const FrameMeter::Reading& reading) {
    const Cost& tick = reading.worstTick;
    addRow(table, {{"sight", sight},
                   {"frame, ms", figure(typical(reading.atRest.game, &Cost::elapsed))},
                   {"floor, ms", figure(typical(reading.atRest.floor, &Cost::elapsed))},
                   {"in floors", inFloors(reading.atRest, 0.5)},
                   {"change to it, in floors", inFloors(reading.changing, SLOW_SHARE)},
                   {"worst tick, ms", figure(tick.elapsed, LONGEST_TICK_MS) + " (" + figure(tick.processor) + ")"},
                   {"textures, MB", figure(static_cast<double>(reading.textureBytes) / 1e6, MOST_TEXTURE_MB)},
                   {"draw calls", figure(reading.drawCalls)}});
}

std::string asLines(std::string script) {
    std::ranges::replace(script, ';', '\n');
    return script;
}

void tourIn(benchmark::State& state, const std::string& table, const std::string& progress,
            const std::vector<Stop>& stops) {
    drive::Driver driver({.width = Floor::WIDTH, .height = Floor::HEIGHT, .progress = progress});
    com::marrowjet::haf::HaFConfig::USE_HISCORE_SCREEN = true; // no build for the desktop shows it otherwise
    FrameMeter meter(driver);
    for ([[maybe_unused]] auto iteration : state) {
        for (const Stop& stop : stops) {
            try {
                meter.play(asLines(stop.way), false);
                meter.play(asLines(stop.stay), true);
            } catch (const std::exception& error) {
                state.SkipWithError((stop.sight + ", " + error.what()).c_str());
                return;
            }
            addSight(table, stop.sight, meter.takeReading());
        }
    }
}

void tour(benchmark::State& state, const std::string& progress, const std::vector<Stop>& stops) {
    tourIn(state, "Screens", progress, stops);
}

/// Keeps this process, and every thread that it starts from now on, to the first few cores that it may use.
bool keepToCores(int count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0 || CPU_COUNT(&allowed) < count) {
        return false;
    }
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&kept) < count; ++core) {
        if (CPU_ISSET(core, &allowed)) {
            CPU_SET(core, &kept);
        }
    }
    return sched_setaffinity(0, sizeof(kept), &kept) == 0;
}

/// The same tour as if the machine had only three cores: the game, its workers and the driver's rasterisers share
/// them, and the driver starts only as many rasterisers. The floor is drawn under the same conditions.
void tourOnThreeCores(benchmark::State& state, const std::string& progress, const std::vector<Stop>& stops) {
    // Read when the driver starts, which is when the tour opens its context.
    setenv("LP_NUM_THREADS", std::to_string(FEW_CORES).c_str(), 1);
    if (!keepToCores(FEW_CORES)) {
        state.SkipWithError("couldn't keep to three cores");
        return;
    }
    tourIn(state, "Screens, on three cores", progress, stops);
}
BENCHMARK_CAPTURE(tour, play, "early", PLAY)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(tour, collection, "one-short", COLLECTION)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(tour, firstGame, "new", FIRST_GAME)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(tourOnThreeCores, play, "early", PLAY)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(tourOnThreeCores, collection, "one-short", COLLECTION)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(tourOnThreeCores, firstGame, "new", FIRST_GAME)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
