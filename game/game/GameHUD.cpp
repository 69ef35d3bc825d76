/*
 * Draws the run's display with one animation player that the score bar, nudge buttons and banners
 * share. `update` handles the pointer before it renders, while the setters change clips that
 * mostly appear at the next render. The quit panel and the help page report through `onPause`, and
 * leaving goes out through `onQuit`. Points and coins are delegated to `WinningsInFlight`, which
 * `Banners` also uses.
 */
#include "game/game/GameHUD.hpp"

#include "framework/base/GameBase.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/hud/Banners.hpp"
#include "game/game/hud/NudgeButtons.hpp"
#include "game/game/hud/ScoreBar.hpp"
#include "game/game/hud/WinningsInFlight.hpp"
#include "game/overlays/HelpPageOverlay.hpp"

#include <utility>

namespace com::marrowjet::haf {
namespace {

using enum flan::Looping;
using base::GameBase;

constexpr const char* HELP_BUTTON = "helpBtn";
constexpr const char* QUIT_BUTTON = "quitBtn";
constexpr const char* QUIT_PANEL = "quitOptions";
constexpr const char* BACK_BUTTON = "quitOptions.backBtn";
constexpr const char* MENU_BUTTON = "quitOptions.menuBtn";

constexpr Rect HELP_AREA{-360, -640, 90, 90};
constexpr Rect QUIT_AREA{-270, -640, 90, 90};
constexpr Rect BACK_AREA{-230, 160, 210, 210};
constexpr Rect MENU_AREA{20, 160, 210, 210};

constexpr int PLAY_HELP_PAGE = 1;
constexpr int TITLE_BLANK_FRAME = 60;
constexpr int SPARKLE_BLANK_FRAME = 20;

// Wraps a button's action so that the click sound comes first; the path that the handler receives
// is ignored.
flan::FlAnClick::Handler withClick(Callback action) {
    return [action = std::move(action)](std::string_view) {
        playMenuClick();
        action();
    };
}

} // namespace

// Members are built in the order of their declaration, and later ones use earlier ones: the click
// areas need the player, and the banners need the player and the winnings. Keep that order in the
// class.
GameHUD::GameHUD()
    : _player(std::make_unique<flan::FlAnPlayer>("gameHUD/gameHUD.amf", "gameHUD", "hud")),
      _click(std::make_unique<flan::FlAnClick>(*_player, *GameBase::base->stage())),
      _scoreBar(std::make_unique<ScoreBar>(*_player, GameData::showScoreBar && !GameData::isFirstRun())),
      _nudgeButtons(std::make_unique<NudgeButtons>(*_player, *_click, onNudge)),
      _winnings(std::make_unique<WinningsInFlight>(*this)),
      _banners(std::make_unique<Banners>(*_player, *_winnings)) {
    addChild(_player->graphic);
    // Title and sparkle wait on their blank frames until `playTitle` or a change of coins plays
    // them from frame 1.
    _player->gotoAndStop(TITLE_BLANK_FRAME, "title");
    _player->setLooping(LOOPING_NONE, "title");
    _player->gotoAndStop(SPARKLE_BLANK_FRAME, "sparkle");
    _player->setLooping(LOOPING_NONE, "sparkle");
    addMenuButtons();
    GameBase::resize.add(_lifetime, [this] { placeCornerButtons(); });
    _player->render();
}

// Defined here because the `unique_ptr` members need the complete types, which the header only
// declares.
GameHUD::~GameHUD() = default;

void GameHUD::addMenuButtons() {
    placeCornerButtons();
    const auto resume = [this] {
        setQuitPanelOpen(false);
        onPause.dispatch(false);
    };
    _click->addArea(BACK_BUTTON, withClick(resume), BACK_AREA);
    // Choosing the menu neither closes the panel nor dispatches `onPause(false)`, so listeners get
    // no resume before the quit.
    _click->addArea(MENU_BUTTON, withClick([this] { onQuit.dispatch(); }), MENU_AREA);
    setQuitPanelOpen(false);
}

// Runs at construction and again on each resize. With `amountWider` at 100 the offset is -50, so
// the help area's left edge moves from -360 to -410. Picture and click area take the same offset
// to stay together.
void GameHUD::placeCornerButtons() {
    const double edgeOffset = -GameBase::amountWider / 2;
    const auto place = [this, edgeOffset](const char* path, const Rect& area, Callback action) {
        _player->setTransform(Matrix::translation(edgeOffset, 0), path);
        _click->addArea(path, withClick(std::move(action)), area.translated({edgeOffset, 0}));
    };
    place(HELP_BUTTON, HELP_AREA, [this] { openHelp(); });
    place(QUIT_BUTTON, QUIT_AREA, [this] {
        setQuitPanelOpen(true);
        onPause.dispatch(true);
    });
    _scoreBar->followEdge(edgeOffset);
}

void GameHUD::openHelp() {
    _click->soloEnabled = false;
    // The callback uses members of the HUD, so `_lifetime` guards it in case the page closes after
    // `destroy`.
    add<HelpPageOverlay>(PLAY_HELP_PAGE, _lifetime.guard([this] {
        _click->soloEnabled = true;
        onPause.dispatch(false);
    }));
    onPause.dispatch(true);
}

// The panel's buttons and the corner buttons are enabled in turn, so an open panel cannot be
// opened again or covered by the help page.
void GameHUD::setQuitPanelOpen(bool open) {
    _player->setVisible(open, QUIT_PANEL);
    _click->setEnabled(BACK_BUTTON, open);
    _click->setEnabled(MENU_BUTTON, open);
    _click->setEnabled(HELP_BUTTON, !open);
    // Closing the panel must not bring back a quit button that `enableMenuButton` has withdrawn.
    _click->setEnabled(QUIT_BUTTON, !open && _offersQuit);
}

void GameHUD::enableMenuButton(bool enabled) {
    _offersQuit = enabled;
    _player->setVisible(enabled, QUIT_BUTTON);
    _click->setEnabled(QUIT_BUTTON, enabled);
    _player->render();
}

void GameHUD::update() {
    // The cursor is reset before the click areas update and applied after them, so a choice from
    // an earlier frame does not linger.
    flan::FlAnClick::resetCursor();
    _click->update();
    _nudgeButtons->update();
    _player->render();
    flan::FlAnClick::applyCursor(*GameBase::base->stage());
}

void GameHUD::destroy() {
    _click->destroy();
    _lifetime.end();
}

void GameHUD::setScore(int score) {
    // `exchange` returns the previous score, so digits are written only on a change. At first that
    // is empty, which differs even from 0, so the first score is always written.
    if (std::exchange(_lastScore, score) != score) {
        setNum(score, "score", *_player);
    }
    _scoreBar->setScore(score);
}

void GameHUD::setBestScore(int bestScore) {
    _scoreBar->setBestScore(bestScore);
}

void GameHUD::setCoins(int coins) {
    // This must run before the exchange below overwrites the old count. A first count of 0 is
    // written without a sparkle, a first count of 5 with one; later, a drop sparkles as well as a
    // rise.
    if (coins != _lastCoin.value_or(0)) {
        _player->gotoAndPlay(1, "sparkle", true);
    }
    if (std::exchange(_lastCoin, coins) != coins) {
        setNum(coins, "coins", *_player);
    }
}

bool GameHUD::showingScore() const {
    return _player->getVisible("score");
}

void GameHUD::setShowingScore(bool showing) {
    _player->setVisible(showing, "score");
}

bool GameHUD::showingCoins() const {
    return _player->getVisible("coins");
}

void GameHUD::setShowingCoins(bool showing) {
    _player->setVisible(showing, "coins");
}

void GameHUD::setGameMode(bool gameMode) {
    _player->setVisible(gameMode, "blurBack1");
    _player->setVisible(gameMode, "blurBack2");
    // The coin backing is the opposite of the two blurred ones, so one of the two kinds is always
    // chosen.
    _player->setVisible(!gameMode, "coinBack");
}

void GameHUD::playTitle() {
    _player->gotoAndPlay(1, "title", true);
    _player->render();
}

int GameHUD::nudges() const {
    return _nudgeButtons->count();
}

void GameHUD::setNudges(int nudges) {
    _nudgeButtons->setCount(nudges);
}

void GameHUD::addNudge() {
    _nudgeButtons->add();
}

void GameHUD::showButtons() {
    _nudgeButtons->setShown(true);
}

void GameHUD::hideButtons() {
    _nudgeButtons->setShown(false);
}

void GameHUD::showBar() {
    _scoreBar->setShown(true);
}

void GameHUD::hideBar() {
    _scoreBar->setShown(false);
}

void GameHUD::showScore(Point from, int score, std::function<void(int)> onLanded) {
    _winnings->sendScore(from, score, std::move(onLanded));
}

void GameHUD::getCoin(int count, Point from) {
    _winnings->sendCoins(count, from);
}

void GameHUD::payOutstandingCoins() {
    // Coins of rewards still waiting are known to the banners, so their number is handed to the
    // winnings, which settle it together with the coins in flight.
    _winnings->payInAdvance(_banners->coinsWaiting());
}

void GameHUD::showRound(int round) {
    _banners->showRound(round);
}

void GameHUD::showReward(int type) {
    _banners->showReward(type);
}

void GameHUD::showBonuses(int scoreMulti, int scorePlus, int coinMulti, int coinPlus) {
    _banners->showBonuses(scoreMulti, scorePlus, coinMulti, coinPlus);
}

Milliseconds GameHUD::rewardDelay() const {
    return _banners->delay;
}

void GameHUD::setRewardDelay(Milliseconds delay) {
    // Overwrites the wait that the banners keep, rather than adding to it.
    _banners->delay = delay;
}

} // namespace com::marrowjet::haf
