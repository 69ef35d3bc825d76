#pragma once

#include "game/game/data/GameData.hpp"
#include "game/screens/menus/MuseumScreen.hpp"
#include "tests/support/RunningGame.hpp"

#include <gtest/gtest.h>

namespace test {

/// The real game, taken straight to the museum, which also loads the atlases that the band and the overlays need.
class InTheMuseum : public testing::Test {
protected:
    void enter() {
        const auto museum = std::make_shared<MuseumScreen>();
        game.manager().replaceScreen(museum);
        RunningGame::tickUntil([&museum] { return museum->isRunning(); });
    }

    RunningGame game;
};

} // namespace test
