/*
 * Carries one run from loading to the change to the next screen. `enterStart` resets the run's
 * figures in the static `GameData`, builds the HUD and the level and subscribes to their signals.
 * From then on `update` steps both, and the level and HUD report back through those callbacks. A
 * finished run is settled and saved before the results page opens, and closing that page picks the
 * next screen; quitting goes to the menu without settling.
 */
#include "game/screens/game/GameScreen.hpp"

#include "framework/audio/Audio.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "framework/screens/ScreenManager.hpp"
#include "game/Analytics.hpp"
#include "game/audio/HaFMusic.hpp"
#include "game/game/GameHUD.hpp"
#include "game/game/GameLevel.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/LevelFinishedOverlay.hpp"
#include "game/screens/HafLoaderClip.hpp"
#include "game/screens/earn/RewardedAdOverlay.hpp"
#include "game/screens/game/RunTotals.hpp"
#include "game/screens/menus/MegaDigScreen.hpp"
#include "game/screens/menus/MenuScreen.hpp"
#include "game/transitions/BoneTransition.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr std::array ATLASES{"background", "objects", "goodBadSpot", "gameHUD", "levelFinishedScreen"};
/// Every clip that the field shows as it opens, and the screw that the first bone brings. Each of the two zones reads
/// its own.
constexpr std::array CLIPS{"background", "construction", "gameHUD", "goodBadSpot",  "goodBadSpot",         "eggBall",
                           "babyDino",   "coin",         "ptera",   "magnetEffect", "levelFinishedScreen", "screw"};
// Compared with the count of finished games, so counts of 0, 1 and 2 still load the atlas and 3
// does not.
constexpr int LAST_GAME_WITH_HINT_ATLAS = 2;

/// The menus offer either a rewarded video or a tip.
void offerInMenus(bool video) {
    // Written as a pair, so that one flag is on and the other off: the two buttons share the same
    // area in the menus.
    AbstractMenuScreen::shouldShowEarn = video;
    AbstractMenuScreen::shouldShowGameTip = !video;
}

} // namespace

GameScreen::GameScreen() {
    shouldLoad = true;
    loadGraphicClass = [] { return std::make_shared<HafLoaderClip>(); };
    HafLoaderClip::readAhead();
}

void GameScreen::load() {
    for (const char* clip : CLIPS) {
        _clipsAhead.read(clip);
    }
    for (const char* atlas : ATLASES) {
        addAtlasToLoad(atlas);
    }
    if (GameData::gamesFinished <= LAST_GAME_WITH_HINT_ATLAS) {
        addAtlasToLoad("tutorialOverlay");
    }
    GpuScreen::load();
}

void GameScreen::enterStart(AbstractScreen* oldScreen) {
    GpuScreen::enterStart(oldScreen);
    beginRun();
    // `beginRun` does not save. Saving here keeps the raised `gamesStarted` even if the run is
    // never finished.
    GameData::save();

    _gameHUD = std::make_shared<GameHUD>();
    _gameHUD->setGameMode(true);
    _gameHUD->playTitle();
    _gameHUD->onQuit.add(_lifetime, [this] { onQuit(); });
    _gameHUD->onPause.add(_lifetime, [this](bool paused) { onPause(paused); });

    // The level needs the HUD to be built, yet goes into the display list before it, so that the
    // HUD is drawn on top.
    _level = graphic->add<GameLevel>(_gameHUD);
    _level->onRunFinished.add(_lifetime, [this] { onRunFinished(); });
    graphic->addChild(_gameHUD);

    audio::Audio::music->playLongAudioID(HaFMusic::MAIN_GAME);
    trackScreen("GameScreen");
}

void GameScreen::update() {
    if (isRunning()) {
        if (_levelFinishedOverlay) {
            _levelFinishedOverlay->update();
        }
        // Pausing stops the level alone. The HUD is still stepped below, so that its quit panel
        // can answer.
        if (!_isPaused) {
            _level->update();
        }
        _gameHUD->setScore(GameData::gameScore + GameData::roundScore + GameData::bonusScore);
        _gameHUD->setBestScore(GameData::bestScore);
        // Settling leaves this sum unchanged, as it moves coins between the terms: 100 overall, 20
        // of the game and 5 of the round show 125, and so do 125, 0 and 0 afterwards.
        _gameHUD->setCoins(GameData::overallCoins + GameData::gameCoins + GameData::roundCoins + GameData::bonusCoins);
        // Last, since its quit button may end the screen.
        _gameHUD->update();
    }
    flan::FlAnPlayerController::timeStep();
}

void GameScreen::exitFinish(AbstractScreen* newScreen) {
    GpuScreen::exitFinish(newScreen);
    // Both are destroyed while still held. Dropping the pointers at the end is what makes
    // `level()` and `hud()` return null again.
    _level->destroy();
    _gameHUD->destroy();
    graphic->removeChildren(true);
    _levelFinishedOverlay.reset();
    _level.reset();
    _gameHUD.reset();
}

void GameScreen::onPause(bool paused) {
    _isPaused = paused;
    // The quit panel's buttons lie over the bench.
    _level->setTouchable(!paused);
}

void GameScreen::onQuit() {
    // The run is not settled on this way out; whatever it still holds is cleared by the next
    // `beginRun`.
    offerInMenus(false);
    leaveFor(std::make_shared<MenuScreen>(/*showInterstitial=*/false, /*useLoadGraphic=*/true));
}

void GameScreen::onRunFinished() {
    // The HUD pays first, because `settleRun` moves the run's coins into the balance and zeroes
    // them. `settleRun` does not save either, so the save has to follow it.
    _gameHUD->payOutstandingCoins();
    settleRun();
    offerInMenus(RewardedAdOverlay::isRewardedVideoReady);
    GameData::save();
    _levelFinishedOverlay = graphic->add<LevelFinishedOverlay>([this] { onCloseLevelFinished(); });
}

void GameScreen::onCloseLevelFinished() {
    // A waiting mega dig goes before the menu, and no interstitial is considered on that path.
    if (GameData::isMegaDigWaiting()) {
        leaveFor(std::make_shared<MegaDigScreen>(/*unused=*/true));
        return;
    }
    const bool showInterstitial = isInterstitialDue() && RewardedAdOverlay::isInterstitialReady;
    leaveFor(std::make_shared<MenuScreen>(showInterstitial, /*useLoadGraphic=*/true));
}

void GameScreen::leaveFor(const std::shared_ptr<AbstractScreen>& next) {
    screenManager()->replaceScreen(next, std::make_shared<BoneTransition>());
}

} // namespace com::marrowjet::haf
