#pragma once

#include "game/game/GameHUD.hpp"
#include "game/game/GameLevel.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/LevelFinishedOverlay.hpp"
#include "game/screens/game/GameScreen.hpp"
#include "tests/support/RunningGame.hpp"

#include <gmock/gmock.h>

namespace test {

/// The real game in a run, with ways to put things on the field exactly where a test wants them.
class RunFixture : public testing::Test, protected RunningGame {
protected:
    static constexpr Point GOOD{-150, -300};
    static constexpr Point BAD{150, 250};
    static constexpr Point NEITHER{250, -450};

    static void tick(int count) { platform::Ticker::tick(count); }

    /// How many ticks pass before the condition holds.
    template <typename Condition>
    static long ticksUntil(Condition condition) {
        const long start = Clock::ticks();
        tickUntil(condition);
        return Clock::ticks() - start;
    }

    void startRun(int gamesFinished = 3) {
        GameData::gamesFinished = gamesFinished;
        manager().replaceScreen(std::make_shared<GameScreen>());
        tickUntil([this] { return screen()->isRunning(); });
    }

    [[nodiscard]] GameLevel& level() const { return *dynamic_cast<GameScreen&>(*screen()).level(); }
    [[nodiscard]] GameHUD& hud() const { return *dynamic_cast<GameScreen&>(*screen()).hud(); }

    void awaitTurn() {
        tickUntil([this] { return level().isAwaitingThrow(); });
    }

    /// Waits for the player's turn; then the zones are circles at GOOD and BAD, and the field is empty.
    void clearField() {
        awaitTurn();
        FieldStock& field = level().field();
        while (!field.eggs().empty()) {
            field.remove(*field.eggs().front());
        }
        while (!field.coins().empty()) {
            field.remove(*field.coins().front());
        }
        for (TargetArea* zone : {level().zones().good.get(), level().zones().bad.get()}) {
            zone->setIsRect(false);
            zone->setSize(190);
            zone->setPosition(zone->isGood() ? GOOD : BAD);
        }
        tick(1);
    }

    /// In a ring that leaves the middle free for a dinosaur.
    void layEggs(int count, Point centre) {
        double angle = 0;
        for (const auto& egg : level().field().spawnEggs(count)) {
            egg->body->setPosition(centre + Point::polar(160, angle += 0.62));
        }
    }

    /// Puts the dinosaur down on the field, and returns in the tick in which the score stage begins.
    void land(Point place) {
        level().workshop().currentDinosaur()->body->setPosition(place);
        tickUntil([this] { return level().gameStage() == GameStage::Score; });
    }

    /// A round in which the first dinosaur, and nothing else, lies in the good zone at each throw.
    void landThree() {
        for (const Point place : {GOOD, NEITHER, NEITHER + Point{0, 250}}) {
            clearField();
            land(place);
        }
    }

    void awaitResults() {
        tickUntil([this] { return shows<LevelFinishedOverlay>(); });
    }
};

} // namespace test
