#pragma once

#include "framework/screens/GpuScreen.hpp"
#include "game/Prelude.hpp"

namespace com::marrowjet::haf {

class GameHUD;
class GameLevel;
class LevelFinishedOverlay;

/// Hosts one run: the level, the HUD over it and, at the end, the results page. Everything of the run ends when the
/// screen is left.
class GameScreen : public screens::GpuScreen {
public:
    GameScreen();

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void update() override;
    void exitFinish(AbstractScreen* newScreen) override;

    /// Both are null while the screen loads and after it has left.
    [[nodiscard]] GameLevel* level() const { return _level.get(); }
    [[nodiscard]] GameHUD* hud() const { return _gameHUD.get(); }

private:
    void onPause(bool paused);
    void onQuit();
    void onRunFinished();
    void onCloseLevelFinished();
    void leaveFor(const std::shared_ptr<AbstractScreen>& next);

    std::shared_ptr<GameHUD> _gameHUD;
    std::shared_ptr<GameLevel> _level;
    std::shared_ptr<LevelFinishedOverlay> _levelFinishedOverlay;
    bool _isPaused = false;
};

} // namespace com::marrowjet::haf
