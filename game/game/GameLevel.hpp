#pragma once

#include "game/game/hud/Nudge.hpp"
#include "game/game/level/Hints.hpp"
#include "game/game/level/Impacts.hpp"
#include "game/game/level/LevelCamera.hpp"
#include "game/game/level/Pterodactyl.hpp"
#include "game/game/level/Scorekeeper.hpp"
#include "game/game/level/Workshop.hpp"
#include "game/game/level/ZoneGlow.hpp"
#include "game/game/world/LiveBonuses.hpp"

namespace com::marrowjet::haf {

/// One run of play. Each throw passes through three stages: the player builds a dinosaur on the bench, throws it onto
/// the field, and the zones score what has come to rest. Three throws make a round, and the run ends when a dinosaur
/// is destroyed.
///
/// The level is the course of events; the work is done by the classes in `level/`. Its coordinates are those of the
/// physics world, and its own y is the camera.
class GameLevel : public gpu::Sprite {
public:
    static constexpr GameStage STAGE_BUILD = GameStage::Build;
    static constexpr GameStage STAGE_THROW = GameStage::Throw;
    static constexpr GameStage STAGE_SCORE = GameStage::Score;
    static constexpr double alleyLength = world::ALLEY_LENGTH;
    static constexpr int HEADS = 3;

    /// Stocks the field and the bench and begins the intro. The atlases of play must be loaded.
    explicit GameLevel(std::shared_ptr<GameHUD> hud);

    /// Once a frame. Timers and tweens go on without it.
    void update();
    /// Ends the course of the run. The rest goes with the object.
    void destroy() { _lifetime.end(); }

    void playSparks(Point place, double ratio = 1) { _impacts.playSparks(place, ratio); }
    /// Takes the camera down to the bench for the next head, or for the next round's pieces.
    void scrollDown();

    [[nodiscard]] GameStage gameStage() const { return _physics.gameStage; }
    /// Whether the bench is in view and stocked, and it is the player's turn.
    [[nodiscard]] bool isAwaitingThrow() const;
    [[nodiscard]] TargetZones& zones() { return *_scene.zones; }
    [[nodiscard]] FieldStock& field() { return _field; }
    [[nodiscard]] Workshop& workshop() { return _workshop; }

    Signal<> onRunFinished;

    /// Throws left in this round.
    int headsLeftNum = HEADS;
    /// Heads that have not been destroyed.
    int headsTotalNum = HEADS;
    /// Their slots in the loadout, in throwing order.
    std::vector<int> headsRemaining{0, 1, 2};
    /// An index into that.
    int currentHeadID = 0;

private:
    void listen();
    void handleTouch(const gpu::Touch& touch);
    void toggleDebugView();
    void setTakesTouches(bool takes) { _scene.shakeLayer->setTouchable(takes); }

    void updateCamera();
    void updateDinosaur(std::size_t index, DinoPhysObj& dinosaur);

    // The course of a throw and of a round, in order.
    void addCurrentHead(bool dropIn);
    void onClickBonus(int icon);
    void onDinoIn();
    void onNudge(Nudge nudge);
    void onNearlyFinish();
    void onFinish();
    void onFinishGood();
    void onDinoDestroyed(const DinoPhysObj& dinosaur);
    void reset();
    void endRound();
    void nextRound(const std::vector<Bonuses>& dinosaurs);
    void scrollDownRound();
    void restockBench();
    void beginTurn();

    // In this order, so that each goes before what it stands on.
    std::shared_ptr<GameHUD> _gameHUD;
    GamePhysics _physics;
    LevelScene _scene{*this};
    LevelCamera _camera{*this};
    Impacts _impacts{*_scene.shakeLayer};
    Pterodactyl _ptera{*this};
    Hints _hints{_scene, *_gameHUD};
    FieldStock _field{_physics, *_scene.objects};
    Workshop _workshop{_physics, _scene, _camera, _hints};
    Scorekeeper _scorekeeper{*this, *_gameHUD, _physics, *_scene.zones, _field};
    ZoneGlow _zoneGlow;
    LiveBonuses _liveBonuses;
    std::shared_ptr<AbstractOverlay> _boneInfoOverlay;

    /// From the throw until the field is nearly at rest.
    bool _applyLiveBonuses = false;
    bool _followPtera = false;
    bool _isNextRound = false;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
