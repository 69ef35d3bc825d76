/*
 * Moves a run's figures upwards through static `GameData` fields: from the round to the game, and
 * from there to the lasting totals. `beginRun` clears the lower two levels, and `settleRun` folds
 * them up and clears them again. `isInterstitialDue` reads the count of finished games, so it has
 * to be asked after settling.
 */
#include "game/screens/game/RunTotals.hpp"

#include "framework/apis/API.hpp"
#include "game/HaFConfig.hpp"
#include "game/game/data/GameData.hpp"

namespace com::marrowjet::haf {
namespace {

void clearRunTotals() {
    GameData::roundScore = GameData::roundCoins = GameData::gameScore = GameData::gameCoins = 0;
}

} // namespace

void beginRun() {
    GameData::dinoLayouts1 = GameData::dinoLayouts2 = GameData::dinoLayouts3 = {};
    clearRunTotals();
    GameData::round = 1;
    GameData::makeAllOld();
    if (GameData::isFirstRun()) {
        GameData::isInTutorial = true;
    }
    GameData::justSetHiscore = false;
    ++GameData::gamesStarted;
}

void settleRun() {
    GameData::gameScore += GameData::roundScore;
    GameData::gameCoins += GameData::roundCoins;

    // Copied before the best score is overwritten. With a best of 320 and a game of 350, the
    // previous best becomes 320 and the best 350; an equal score sets no high score.
    GameData::previousBestScore = GameData::bestScore;
    GameData::justSetHiscore = GameData::gameScore > GameData::bestScore;
    if (GameData::justSetHiscore) {
        GameData::bestScore = GameData::gameScore;
    }
    GameData::latestScore = GameData::gameScore;
    GameData::overallCoins += GameData::gameCoins;

    GameData::updateAchievements();
    if (apis::API::highscores) {
        apis::API::highscores->submitHighscore(GameData::gameScore, HaFConfig::HISCORE_BOARD);
    }
    // Has to follow the submission, which reads `gameScore`. `latestScore` keeps the result past
    // this point.
    clearRunTotals();
    // The first run is counted by the dig that follows it.
    if (!GameData::isFirstRun()) {
        ++GameData::gamesFinished;
    }
}

bool isInterstitialDue() {
    const int games = GameData::gamesFinished;
    const int limit =
        GameData::adsWatched > 0 ? GameData::watchedAdsInterstitialLimit : GameData::noPayNoAdsInterstitialLimit;
    // With a limit of 3 and a rate of 2, it is due after games 4, 6 and 8 but not after 3. The
    // rate must not be 0, and one bought mega dig turns interstitials off.
    return GameData::megaDigsBought == 0 && games >= limit && games % GameData::interstitialShowRate == 0;
}

} // namespace com::marrowjet::haf
