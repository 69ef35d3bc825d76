/*
 * Passes sign-in, achievement and highscore requests to the platform's games service, which may be
 * absent. A request replaces the listeners of the one before it and then calls the service, at
 * once or after a short delay. The answer comes back through an `on...Answer` method, which drops
 * the listeners, updates any state and dispatches the public signal.
 */
#include "framework/apis/GoogleServices.hpp"

#include "platform/services/Services.hpp"

// The listeners of each request share a Lifetime. Ending it before adding them keeps it at one pair.

namespace com::pellbrook::apis {
namespace {

using services::AchievementRecord;

constexpr Milliseconds SIGNED_IN_DELAY{2000};
constexpr Milliseconds REFUSED_DELAY{1000};
constexpr Milliseconds REQUEST_DELAY{10};
constexpr Milliseconds UNLOCK_RETRY_TIME{10000};

} // namespace

GoogleAPI::GoogleAPI() : _service(services::Services::games) {}

void GoogleAPI::login() {
    // One dispatch serves both cases: `isLoggedIn` is true when already signed in, and still has
    // its initial false when there is no service.
    if (isLoggedIn || !_service) {
        onLogin.dispatch(isLoggedIn);
        return;
    }
    _signIn.end();
    _service->onSignInSucceeded.add(_signIn, [this] { onSignInAnswer(true, SIGNED_IN_DELAY); });
    _service->onSignInFailed.add(_signIn, [this](const std::string& reason, int errorID) {
        trace("[GoogleAPI.onSignInFailed]", reason);
        trace("[GoogleAPI.onSignInFailed]", errorID);
        onSignInAnswer(false, REFUSED_DELAY);
    });
    // This listener belongs to `_lifetime`, so ending `_signIn` does not remove it. Without the
    // check, each further attempt to sign in would add another.
    if (!_signedOut.isActive()) {
        _signedOut = _service->onSignedOut.add(_lifetime, [] { trace("[QoqGameMobAndPlay.onSignedOut]"); });
    }
    // Called last, so that the listeners are in place even if the answer comes before the call
    // returns.
    _service->signIn();
}

void GoogleAPI::showAPI() {
    // This class sets `isLoggedIn` only from a service's answer, so `_service` needs no null check
    // below.
    if (!isLoggedIn) {
        return;
    }
    // Without this, opening the view twice before it is dismissed would dispatch `onCloseAPI`
    // twice.
    _dismissed.cancel();
    _dismissed = _service->onAchievementsDismissed.addOnce(_lifetime, [this] { onCloseAPI.dispatch(); });
    _service->showAchievements();
    onOpenAPI.dispatch();
}

void GoogleAPI::onSignInAnswer(bool succeeded, Milliseconds delay) {
    _signIn.end();
    // The flag changes at once but the signal waits, so `isLoggedIn` can be true for two seconds
    // before `onLogin` tells of it.
    isLoggedIn = succeeded;
    _lifetime.after(delay, [this, succeeded] { onLogin.dispatch(succeeded); });
}

GoogleAchievements::GoogleAchievements() : _service(services::Services::games) {
    useAPICollection = true;
    // Keeps the inherited `showAchievement` from using the popup, even when one is set.
    useAPIPopup = true;
}

Signal<bool>& GoogleAchievements::loadAchievements() {
    if (!_service) {
        // The failure is already known, but the delay gives the caller time to connect to the
        // returned signal.
        _lifetime.after(REQUEST_DELAY, [this] { onLoadAnswer(false); });
        return onLoadAchievements;
    }
    _loading.end();
    _service->onLoadSucceeded.add(_loading, [this](const std::vector<AchievementRecord>& records) {
        for (const AchievementRecord& record : records) {
            applyRecord(record);
        }
        onLoadAnswer(true);
    });
    _service->onLoadFailed.add(_loading, [this] { onLoadAnswer(false); });
    _lifetime.after(REQUEST_DELAY, [this] { _service->loadAchievements(); });
    return onLoadAchievements;
}

GoogleAchievements::SubmitSignal& GoogleAchievements::submitAchievement(const std::string& name, double progress) {
    AchievementData* achievement = getByName(name);
    // A request ignored here gets no answer on the signal. An unlock asked for at 50000 ms and
    // still unanswered is ignored again up to 60000 and sent again from 60001, which also covers
    // one whose answer was lost to a newer request.
    if (!_service || progress != 1 || achievement == nullptr || achievement->progress == 1 ||
        Clock::now() - achievement->updateTimestamp <= UNLOCK_RETRY_TIME) {
        return onSubmitAchievement;
    }
    achievement->possibleProgress = 1;
    achievement->updateTimestamp = Clock::now();
    _unlocking.end();
    _service->onUnlockSucceeded.add(_unlocking, [this](const std::string& id) { onUnlockAnswer(id, true); });
    _service->onUnlockFailed.add(_unlocking, [this](const std::string& id) { onUnlockAnswer(id, false); });
    // The id is captured by value because the call runs after this method has returned.
    _lifetime.after(REQUEST_DELAY, [this, id = achievement->id] { _service->unlockAchievement(id); });
    return onSubmitAchievement;
}

void GoogleAchievements::showAchievements() {
    if (!_service) {
        return;
    }
    _dismissed.cancel();
    _dismissed = _service->onAchievementsDismissed.addOnce(_lifetime, [this] { onCloseAchievements.dispatch(); });
    _service->showAchievements();
    onOpenAchievements.dispatch();
}

void GoogleAchievements::applyRecord(const AchievementRecord& record) {
    AchievementData* achievement = getByID(record.id);
    // The service may know achievements that the game has not registered; they are passed over.
    if (achievement == nullptr) {
        return;
    }
    achievement->isHidden = record.state == AchievementRecord::State::Hidden;
    if (record.state == AchievementRecord::State::Unlocked) {
        achievement->progress = 1;
    } else if (record.type == AchievementRecord::Type::Incremental && record.totalSteps > 0) {
        // The cast comes before the division: 3 of 4 steps gives 0.75, where integers would give
        // 0.
        achievement->progress = static_cast<double>(record.currentSteps) / record.totalSteps;
    } else {
        achievement->progress = 0;
    }
}

void GoogleAchievements::onLoadAnswer(bool succeeded) {
    // Ended before the dispatch, here and in the other answers, because a listener may make a new
    // request from inside it. Ending afterwards would drop that request's listeners.
    _loading.end();
    onLoadAchievements.dispatch(succeeded);
}

void GoogleAchievements::onUnlockAnswer(const std::string& id, bool succeeded) {
    _unlocking.end();
    AchievementData* achievement = getByID(id);
    if (achievement != nullptr) {
        // Cleared on failure too, so the ten seconds are no longer counted from a request that has
        // been answered.
        achievement->updateTimestamp = Milliseconds{0};
    }
    if (achievement == nullptr || !succeeded) {
        onSubmitAchievement.dispatch(std::nullopt);
        return;
    }
    // Progress changes only now that the service has agreed; until then the wanted value waits in
    // `possibleProgress`.
    achievement->progress = achievement->possibleProgress;
    showAchievement(*achievement);
    onSubmitAchievement.dispatch(achievement->name);
}

GoogleHighscores::GoogleHighscores() : _service(services::Services::games) {
    usesNativeDisplay = true;
}

Signal<bool>& GoogleHighscores::submitHighscore(int score, const std::string& boardID) {
    if (!_service) {
        _lifetime.after(REQUEST_DELAY, [this] { onSubmitAnswer(false); });
        return onSubmitHighscore;
    }
    _submitting.end();
    _service->onSubmitSucceeded.add(_submitting, [this] { onSubmitAnswer(true); });
    _service->onSubmitFailed.add(_submitting, [this] { onSubmitAnswer(false); });
    _service->submitScore(boardID, score);
    return onSubmitHighscore;
}

void GoogleHighscores::showHighscores(const std::string& boardID) {
    if (!_service) {
        return;
    }
    _dismissed.cancel();
    _dismissed = _service->onLeaderboardDismissed.addOnce(_lifetime, [this] { onCloseLeaderboard.dispatch(); });
    _service->showLeaderboard(boardID);
    onOpenLeaderboard.dispatch();
}

void GoogleHighscores::onSubmitAnswer(bool succeeded) {
    _submitting.end();
    trace(succeeded ? "[GoogleHighscores.onSubmitScoreSucceeded]" : "[GoogleHighscores.onSubmitScoreFailed]");
    onSubmitHighscore.dispatch(succeeded);
}

} // namespace com::pellbrook::apis
