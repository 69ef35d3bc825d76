#pragma once

#include "game/game/data/GameData.hpp"
#include "game/screens/menus/MuseumScreen.hpp"
#include "tests/support/RunningGame.hpp"

#include <gtest/gtest.h>

namespace test {

/// The real game, taken straight to the museum, which also loads the atlases that the band and the overlays need.
class InTheMuseum : public testing::Test {
protected:
    /// The tutorial's flag outlives a game, and a test before may have left it set.
    InTheMuseum() { GameData::isInTutorial = false; }

    void enter() {
        const auto museum = std::make_shared<MuseumScreen>();
        game.manager().replaceScreen(museum);
        RunningGame::tickUntil([&museum] { return museum->isRunning(); });
    }

    /// Presses at the first point and moves through the others, a tick for each. The stage is a pixel to the unit.
    void pull(const std::vector<Point>& path) {
        game.host.stage().postPointerDown(resize::ResizableStage::stageCentre + path.front());
        platform::Ticker::tick();
        for (const Point point : std::span(path).subspan(1)) {
            _pointer = resize::ResizableStage::stageCentre + point;
            game.host.stage().postPointerMove(_pointer);
            platform::Ticker::tick();
        }
    }

    void release() {
        game.host.stage().postPointerUp(_pointer);
        platform::Ticker::tick();
    }

    RunningGame game;

private:
    Point _pointer;
};

} // namespace test
