#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace com::marrowjet::haf {

/// The results page, built from the settled run in `GameData`. The first tap reports `onClose`, but the page stays:
/// it goes with its screen, which must have loaded the atlas "levelFinishedScreen".
class LevelFinishedOverlay : public ClipOverlay {
public:
    /// Each is a frame of the instance "scores".
    enum class Message { FirstRun = 1, FarOff, Halfway, Close, VeryClose, Best };

    /// For any run but the first. `bestScore` includes this run.
    [[nodiscard]] static Message messageFor(int score, int bestScore);

    explicit LevelFinishedOverlay(Callback onCloseCallback);

    void update() override { render(); }

private:
    void setUp();
    void slideInLostDinosaur();
    void showMessage();
};

} // namespace com::marrowjet::haf
