#include "game/screens/menus/FundDigScreen.hpp"

#include "framework/flan/player/FlAnPlayerController.hpp"
#include "game/Analytics.hpp"
#include "game/RatePromptTexts.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/GameHUD.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/data/PartPictures.hpp"
#include "game/overlays/HelpPageOverlay.hpp"
#include "game/screens/menus/ButtonFrames.hpp"
#include "game/screens/menus/DigOutcome.hpp"
#include "platform/gpu/Image.hpp"
#include "platform/services/Services.hpp"

#include <numbers>

namespace com::marrowjet::haf {
namespace {

// Frames of the scene.
constexpr int KICK_FRAME = 53;
constexpr int PANEL_FRAME = 60;
constexpr int END_FRAME = 100;
/// The panel's last frame out of sight.
constexpr int PANEL_READY_FRAME = 9;

constexpr std::array SCENE_AREAS{
    ButtonArea{"pickaxe", {100, -220, 220, 320}},
    ButtonArea{"dodo", {-360, -120, 230, 200}},
    ButtonArea{"boneInfo1", {-360, -640, 720, 200}},
    ButtonArea{"boneInfo2", {-360, -500, 720, 330}},
};

constexpr Point FIND_PLACE{-18, -238};
constexpr double FIND_SCALE = 1.4;
constexpr double FIND_SPIN = -10 * std::numbers::pi;
constexpr Seconds FIND_SPIN_TIME{1};

constexpr int MUSEUM_HELP_PAGE = 7;

constexpr int GAMES_BEFORE_RATING = 3;
constexpr int FINDS_PER_RATING = 3;

void payForDig() {
    if (GameData::numLeftToFind() > 0) {
        GameData::overallCoins = std::max(0, GameData::overallCoins.value() - GameData::fundADigCost);
    }
}

/// The new pieces found since launch, once the player has played enough to be asked for a rating.
int findsCounted = 0;

/// A new piece puts the player in a good mood, so every few of them are the moment to ask.
void considerRatePrompt() {
    if (GameData::gamesFinished < GAMES_BEFORE_RATING) {
        return;
    }
    const bool isDue = findsCounted++ % FINDS_PER_RATING == 0;
    const auto& prompt = services::Services::ratePrompt;
    if (isDue && prompt && prompt->isCreated() && !prompt->hasRatedThisVersion()) {
        prompt->show(ratePromptTexts());
    }
}

} // namespace

FundDigScreen::FundDigScreen() : AbstractDigScreen("fundDigScreen") {}

void FundDigScreen::resetRatingCount() {
    findsCounted = 0;
}

void FundDigScreen::enterStart(AbstractScreen* oldScreen) {
    // First, so that the panel's buttons show the balance and the collection as they will be afterwards.
    payForDig();
    _newBoneData = &GameData::fundADigResults(GameData::isFirstRun());
    awardHiddenSet();

    AbstractDigScreen::enterStart(oldScreen);
    _buttonsFlAnPlayer->gotoAndStop(PANEL_READY_FRAME);

    GameHUD::setNum(GameData::overallCoins, "coins", *_flAnPlayer);
    describe(*_newBoneData);
    _flAnPlayer->gotoAndStop(_newBoneData->isNew ? 1 : 2, "newBone");
    _flAnPlayer->setVisible(_newBoneData->isNew, "newSparkle");

    _flAnPlayer->setLooping(flan::FlAnPlayer::LOOPING_NONE);
    _flAnPlayer->setLooping(flan::FlAnPlayer::LOOPING_NONE, "charAnim");
    _flAnPlayer->addFrameListener([this] { onKick(); }, KICK_FRAME);
    _flAnPlayer->addFrameListener([this] { _buttonsFlAnPlayer->gotoAndPlay(PANEL_READY_FRAME); }, PANEL_FRAME);
    _flAnPlayer->addFrameListener([this] { onSequenceEnd(); }, END_FRAME);

    addButtons(SCENE_AREAS);
    _flAnPlayer->render();
    _buttonsFlAnPlayer->render();
    setClicksEnabled(false);
    trackScreen("FundADigScreen");
}

void FundDigScreen::enterFinish(AbstractScreen* oldScreen) {
    AbstractDigScreen::enterFinish(oldScreen);
    // The first step would otherwise make up for the transition, and put the blows ahead of their sound.
    flan::FlAnPlayerController::resetTime();
    playSfx("fund a dig anim");
}

void FundDigScreen::onKick() {
    playSfx(_newBoneData->isNew ? "fundadignew" : "fundadigold");
    const auto find = makePartImage(_newBoneData->boneID);
    find->centrePivot();
    find->setScale(find->scaleX() * FIND_SCALE);
    find->setPosition(FIND_PLACE);
    graphic->addChild(find);
    Tween(_lifetime).to(FIND_SPIN_TIME, Ease::QuadOut, {{find->rotationProperty(), FIND_SPIN}});
}

void FundDigScreen::onSequenceEnd() {
    GameData::updateAchievements();
    if (_newBoneData->isNew && !GameData::isFirstRun()) {
        showMuseumBlock(_newBoneData->dinoID, [this] { showCelebrations(); });
    } else {
        showCelebrations();
    }
    // Not only after the museum block: a player may well close the game while looking at it.
    GameData::save();
    trackEvent("Fund A Dig", "collected", _newBoneData->isNew ? "New" : "Old", _newBoneData->boneID);
}

void FundDigScreen::showCelebrations() {
    if (_newBoneData->isNew) {
        considerRatePrompt();
    }
    const std::vector<int> codes = celebrationCodes(GameData::numUnlocked() - (_newBoneData->isNew ? 1 : 0));
    if (GameData::isFirstRun()) {
        ++GameData::gamesFinished;
        celebrate(codes, [this] { introduceMuseum(); });
    } else {
        celebrate(codes, [this] { setClicksEnabled(true); });
    }
}

void FundDigScreen::introduceMuseum() {
    openOverlay(std::make_shared<HelpPageOverlay>(MUSEUM_HELP_PAGE), ModalOverlays::Kind::Card, [this] {
        playMenuClick();
        _buttonsFlAnPlayer->gotoAndStop(BUTTON_DOWN, "museumBtn");
        _buttonsFlAnPlayer->render();
        gotoMuseum();
    });
}

} // namespace com::marrowjet::haf
