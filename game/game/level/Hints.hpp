#pragma once

#include "game/game/level/LevelScene.hpp"
#include "game/overlays/TutorialOverlay.hpp"

namespace com::marrowjet::haf {

class GameHUD;

/// What the level teaches: the bench's arrows and scroll hint in every run, and the hint pages of the first two.
/// The first run shows how to build, how to aim and what to avoid; the second has one page.
class Hints {
public:
    Hints(LevelScene& scene, GameHUD& hud) : _layer(*scene.hintPages), _constructionArea(*scene.bench), _gameHUD(hud) {}

    /// Once a frame.
    void update();

    /// True in the first run until a bone has been screwed on. Nothing else is offered meanwhile.
    [[nodiscard]] bool isTeachingToBuild() const;

    void onIntroEnd();
    void onBonePickUpDown(bool up);
    void onBoneScrewedOn();
    void onDinoPickUpDown(bool up);
    void onThrow();
    /// The camera has come back for the next head of a round.
    void onNextHead();

private:
    void open(TutorialOverlay::Page page);
    void onCloseTutorial() { _tutorialOverlay.reset(); }
    void showBenchHints(bool show);

    gpu::Sprite& _layer;
    ConstructionArea& _constructionArea;
    GameHUD& _gameHUD;
    std::shared_ptr<TutorialOverlay> _tutorialOverlay;
    bool _shownAim = false;
    bool _shownAvoid = false;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
