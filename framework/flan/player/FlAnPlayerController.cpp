/*
 * Drives a shared list of players from one clock: a step measures the time since the last, caps it
 * and hands it to the players through update(). Players enter in their constructor and leave in
 * destroy(), and a listener may cause either in mid-step. Removal therefore only blanks an entry,
 * and the step drops the blanks once its loop is done.
 */
#include "framework/flan/player/FlAnPlayerController.hpp"

#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/core/Immortal.hpp"

#include <algorithm>
#include <utility>

namespace com::pellbrook::flan {
namespace {

constexpr Milliseconds LONGEST_STEP{100};

struct ClockState {
    /// A player that leaves becomes a null entry, so that a step under way keeps its place.
    std::vector<FlAnPlayer*> players;
    std::optional<Milliseconds> lastTime;
    bool isStepping = false;
};

ClockState& clockState() {
    return platform::immortal<ClockState>();
}

} // namespace

void FlAnPlayerController::timeStep() {
    ClockState& clock = clockState();
    const Milliseconds now = platform::Clock::now();
    // The first step, or one after resetTime(), measures 0; a stall of 250 ms counts as 100.
    const Milliseconds elapsed = std::min(now - clock.lastTime.value_or(now), LONGEST_STEP);
    clock.lastTime = now;
    // A step begun by a listener returns here and leaves the flag for the outer step to clear.
    if (!enabled || std::exchange(clock.isStepping, true)) {
        return;
    }
    // By index: listeners may make new players.
    for (std::size_t i = 0; i < clock.players.size(); ++i) {
        if (FlAnPlayer* const player = clock.players[i]) {
            player->update(elapsed);
        }
    }
    std::erase(clock.players, nullptr);
    clock.isStepping = false;
}

void FlAnPlayerController::resetTime() {
    clockState().lastTime.reset();
}

void FlAnPlayerController::addPlayer(FlAnPlayer& player) {
    clockState().players.push_back(&player);
}

void FlAnPlayerController::removePlayer(const FlAnPlayer& player) {
    auto& players = clockState().players;
    if (const auto entry = std::ranges::find(players, &player); entry != players.end()) {
        *entry = nullptr;
    }
}

void FlAnPlayerController::clearPlayers() {
    std::ranges::fill(clockState().players, nullptr);
}

int FlAnPlayerController::playerCount() {
    return static_cast<int>(std::ranges::count_if(clockState().players, [](auto* player) { return player; }));
}

} // namespace com::pellbrook::flan
