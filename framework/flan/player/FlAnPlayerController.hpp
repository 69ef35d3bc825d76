#pragma once

#include "framework/Prelude.hpp"

namespace com::pellbrook::flan {

class FlAnPlayer;

/// The one clock of all players. They advance only when a screen steps it, whether or not they are on show.
class FlAnPlayerController {
public:
    FlAnPlayerController() = delete;

    /// While false, steps update no player and their time is lost.
    static inline bool enabled = true;

    /// Updates every player, oldest first, by the game time since the last step, at most 100 ms.
    static void timeStep();
    /// The next step counts no time.
    static void resetTime();

    /// Players do this themselves. Both are safe during a step.
    static void addPlayer(FlAnPlayer& player);
    static void removePlayer(const FlAnPlayer& player);
    static void clearPlayers();

    /// How many players are live, for finding leaks.
    [[nodiscard]] static int playerCount();
};

} // namespace com::pellbrook::flan
