/*
 * Fills the results page from `GameData` and starts the menu music. The clip is set up inside the
 * constructor from an atlas that is already loaded. There are no click areas, so `update` only
 * renders, and the tap is awaited apart from it.
 */
#include "game/overlays/LevelFinishedOverlay.hpp"

#include "framework/audio/Audio.hpp"
#include "game/Analytics.hpp"
#include "game/audio/HaFMusic.hpp"
#include "game/game/GameHUD.hpp"
#include "game/game/data/GameData.hpp"

namespace com::marrowjet::haf {
namespace {

using Message = LevelFinishedOverlay::Message;

struct Grade {
    int belowPercent;
    Message message;
};

constexpr std::array GRADES{
    Grade{40, Message::FarOff},
    Grade{70, Message::Halfway},
    Grade{90, Message::Close},
    Grade{100, Message::VeryClose},
};

constexpr Point DINOSAUR_START{-600, -200};
constexpr Seconds DINOSAUR_WAIT{0.2};
constexpr Seconds DINOSAUR_SLIDE{0.4};
constexpr Seconds MUSIC_CROSS_FADE{1};

constexpr int SCORE_DIMENSION = 1;
constexpr int COINS_DIMENSION = 2;

} // namespace

Message LevelFinishedOverlay::messageFor(int score, int bestScore) {
    // Without this, a score of 0 against a best of 0 would fall through every grade and come out
    // as `Best`.
    if (bestScore <= 0) {
        return Message::FarOff;
    }
    for (const Grade& grade : GRADES) {
        // The first grade that fits wins, so they must stand in rising order. With 350 against
        // 500, 35000 is not below 500 * 70, but it is below 500 * 90, which gives `Close`.
        // Multiplying in 64 bits avoids both rounding and overflow.
        if (std::int64_t{score} * 100 < std::int64_t{bestScore} * grade.belowPercent) {
            return grade.message;
        }
    }
    return Message::Best;
}

LevelFinishedOverlay::LevelFinishedOverlay(Callback onCloseCallback) : ClipOverlay(std::move(onCloseCallback)) {
    showClip("levelFinishedScreen", [this] { setUp(); });
    // Dispatches the signal without `dismiss`, so the clip stays up and goes on rendering.
    awaitTap([this] { onClose.dispatch(); });
    audio::Audio::music->playLongAudioID(HaFMusic::MENU_LOOP, 1, MUSIC_CROSS_FADE);
    trackDimension(SCORE_DIMENSION, GameData::latestScore);
    trackDimension(COINS_DIMENSION, GameData::overallCoins);
    trackScreen("LevelFinishedScreen");
}

void LevelFinishedOverlay::setUp() {
    GameHUD::setNum(GameData::latestScore, "score", player());
    GameHUD::setNum(GameData::overallCoins, "coins", player());
    player().setVisible(false, "death.dino");
    for (const char* animation : {"death", "ouch", "topSaw", "bottomSaw", "white"}) {
        player().setLooping(flan::Looping::LOOPING_NONE, animation);
    }
    slideInLostDinosaur();
    showMessage();
}

void LevelFinishedOverlay::slideInLostDinosaur() {
    // A run may leave no layout, and the page then shows without the dinosaur.
    if (!GameData::lostDinoLayout) {
        return;
    }
    const auto dinosaur = GameData::lostDinoLayout->drawAsSprite(true);
    dinosaur->setPosition(DINOSAUR_START);
    addChild(dinosaur);
    // Only x moves, from -600 to 0; y stays at -200.
    Tween(_lifetime).wait(DINOSAUR_WAIT).to(DINOSAUR_SLIDE, Ease::QuadInOut, {{dinosaur->xProperty(), 0}});
}

void LevelFinishedOverlay::showMessage() {
    const Message message =
        GameData::isFirstRun() ? Message::FirstRun : messageFor(GameData::latestScore, GameData::bestScore);
    player().gotoAndStop(static_cast<int>(message), "scores");
    GameHUD::setNum(GameData::latestScore, "scores.score", player());
    if (message != Message::FirstRun) {
        // After a new best, `bestScore` is this run's own score, so the one it beat or equalled is
        // shown instead. A first run has nothing to compare with.
        const int best = message == Message::Best ? GameData::previousBestScore : GameData::bestScore;
        GameHUD::setNum(best, "scores.best", player());
    }
}

} // namespace com::marrowjet::haf
