/*
 * Keeps achievements and scores in one local record and answers through the signals of
 * GamesService. Sign-in and loading answer by a zero delay, while unlocking and submitting first
 * store the changed list, then wait in a queue that is checked between frames until the write has
 * an outcome. The two pages are drawn by the views, which call back on dismissal.
 */
#include "platform/services/LocalGamesService.hpp"

#include "platform/core/Background.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/storage/LocalStore.hpp"

#include <algorithm>

namespace platform::services {
namespace {

constexpr std::string_view UNLOCKED = "unlocked";

storage::Record& record() {
    return storage::LocalStore::open("gamesService");
}

std::string scoresProperty(const std::string& board) {
    return "scores:" + board;
}

// Items that are not strings are skipped, and the set drops duplicates.
std::set<std::string> unlockedIds() {
    std::set<std::string> ids;
    for (const amf::Value& item : record().get(UNLOCKED).items()) {
        if (const auto* id = item.as<std::string>()) {
            ids.insert(*id);
        }
    }
    return ids;
}

// Sorts downwards and cuts the tail. With ten scores kept, an eleventh that is lower than the rest
// falls off; a shorter list is not padded.
std::vector<int> bestOf(std::vector<int> scores) {
    std::sort(scores.begin(), scores.end(), std::greater<>());
    scores.resize(std::min(scores.size(), LocalGamesService::SCORES_KEPT));
    return scores;
}

std::vector<int> storedScores(const std::string& board) {
    std::vector<int> scores;
    for (const amf::Value& item : record().get(scoresProperty(board)).items()) {
        // A stored item that is not an integer counts as 0, as does a negative one.
        scores.push_back(std::max(0, item.integer().value_or(0)));
    }
    return bestOf(scores);
}

template <typename List>
std::shared_ptr<const storage::Disk::Write> store(std::string_view property, const List& list) {
    // Replaces the whole list, so callers pass the old entries along with the new one.
    record().set(property, amf::Array{.items = {list.begin(), list.end()}});
    return record().flush();
}

} // namespace

LocalGamesService::LocalGamesService(std::shared_ptr<ServiceViews> views) : _views(std::move(views)) {
    Ticker::onBetweenFrames.add(_lifetime, [this] { answerWritten(); });
}

void LocalGamesService::signIn() {
    answer([this] { onSignInSucceeded.dispatch(); });
}

void LocalGamesService::loadAchievements() {
    std::vector<AchievementRecord> records;
    for (const std::string& id : unlockedIds()) {
        records.push_back({id, AchievementRecord::State::Unlocked});
    }
    answer([this, records] { onLoadSucceeded.dispatch(records); });
}

void LocalGamesService::unlockAchievement(const std::string& id) {
    std::set<std::string> ids = unlockedIds();
    // Only a new id is announced, but a repeated one is still stored and answered, so the caller
    // gets its signal either way.
    if (ids.insert(id).second) {
        _views->announceAchievement(id);
    }
    answerOnceWritten(store(UNLOCKED, ids),
                      [this, id](bool isStored) { (isStored ? onUnlockSucceeded : onUnlockFailed).dispatch(id); });
}

void LocalGamesService::showAchievements() {
    _views->showAchievements(unlockedIds(), _lifetime.guard([this] { onAchievementsDismissed.dispatch(); }));
}

void LocalGamesService::submitScore(const std::string& board, int score) {
    // Remembered even when the score is too low to be kept, so the leaderboard page can still be
    // given it.
    _latestScore = score;
    std::vector<int> scores = storedScores(board);
    scores.push_back(score);
    answerOnceWritten(store(scoresProperty(board), bestOf(scores)),
                      [this](bool isStored) { (isStored ? onSubmitSucceeded : onSubmitFailed).dispatch(); });
}

void LocalGamesService::answerOnceWritten(std::shared_ptr<const storage::Disk::Write> write,
                                          std::function<void(bool isStored)> callback) {
    _waiting.push_back({std::move(write), std::move(callback), Clock::ticks()});
}

void LocalGamesService::answerWritten() {
    std::vector<Waiting> answered;
    std::vector<Waiting> left;
    for (Waiting& waiting : _waiting) {
        // The strict comparison keeps an answer out of the tick that asked: asked in tick 5, it
        // comes in tick 6 at the earliest. Lockstep does not look at isDone, so the answering tick
        // does not depend on the disk's speed.
        const bool isDue = waiting.askedAt < Clock::ticks() && (Background::isLockstep() || waiting.write->isDone());
        (isDue ? answered : left).push_back(std::move(waiting));
    }
    // The queue is settled before any callback runs, because a listener may submit again and so
    // append to _waiting.
    _waiting = std::move(left);
    for (const Waiting& waiting : answered) {
        waiting.callback(static_cast<bool>(waiting.write->outcome()));
    }
}

void LocalGamesService::showLeaderboard(const std::string& board) {
    _views->showLeaderboard(storedScores(board), _latestScore,
                            _lifetime.guard([this] { onLeaderboardDismissed.dispatch(); }));
}

} // namespace platform::services
