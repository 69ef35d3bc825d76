#include "tools/drive/Script.hpp"
#include "tools/drive/State.hpp"

#include <gtest/gtest.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace drive {
namespace {

// The sanitizers are slow and hold on to freed memory; they find leaks in their own way.
#ifdef NDEBUG
constexpr int RUNS = 50;
constexpr bool MEASURES_MEMORY = true;
#else
constexpr int RUNS = 3;
constexpr bool MEASURES_MEMORY = false;
#endif

/// From the hub.
constexpr std::array MENU_VISITS{
    "tap 0 150\n until screen MuseumScreen\n tap 0 400\n until overlays BoneInfoOverlay",
    "tap 0 -330\n until screen FundDigScreen",
    "tap 0 -90\n until screen MegaDigScreen",
    "tap -80 395\n until screen ShareScreen\n tap -140 140",
    "tap 270 395\n until screen OptionsScreen",
    "tap 95 395\n until overlays LeaderboardView",
};

void run(Driver& driver, const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream output;
    runScript(driver, script, output);
}

/// Once the notices have gone and the music has faded in.
nlohmann::json aliveAtTheHub(Driver& driver) {
    run(driver, "wait 120\n until overlays none");
    driver.host().draw();
    const auto state = nlohmann::json::parse(stateText());
    nlohmann::json alive;
    for (const char* key : {"players", "timers", "tweens", "listeners", "textureBytes"}) {
        alive[key] = state.at(key);
    }
    return alive;
}

/// Less what the allocator merely keeps for reuse, which swings by a fifth with the timing of the workers.
double residentPages() {
    malloc_trim(0);
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident;
}

TEST(LongSitting, RunsAndMenusLeaveNothingBehind) {
    Driver driver({.width = 360, .height = 640, .progress = "half"});
    run(driver, "until screen TitleScreenFlAn\n home");
    for (const std::string visit : MENU_VISITS) {
        run(driver, visit + "\n home");
    }
    const nlohmann::json first = aliveAtTheHub(driver);
    const double firstPages = residentPages();

    for (int played = 1; played < RUNS; ++played) {
        run(driver, "tap -260 395\n until screen GameScreen\n home");
        run(driver, MENU_VISITS.at(played % MENU_VISITS.size()) + std::string("\n home"));
    }
    EXPECT_EQ(aliveAtTheHub(driver), first);
    if (MEASURES_MEMORY) {
        EXPECT_LT(residentPages(), firstPages * 1.05);
    }
}

} // namespace
} // namespace drive
