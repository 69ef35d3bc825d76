#pragma once

/// The platform's games service behind the registry's abstract classes.

#include "framework/apis/AbstractAchievements.hpp"
#include "framework/apis/AbstractServices.hpp"

namespace platform::services {
class GamesService;
struct AchievementRecord;
} // namespace platform::services

namespace com::pellbrook::apis {

/// Once signed in, it stays so for the rest of the run.
class GoogleAPI : public AbstractAPI {
public:
    GoogleAPI();

    /// Answers at once when already signed in, or when there is no games service.
    void login() override;
    /// The achievements view.
    void showAPI() override;

private:
    void onSignInAnswer(bool succeeded, Milliseconds delay);

    std::shared_ptr<services::GamesService> _service;
    Lifetime _signIn;
    Connection _signedOut;
    Connection _dismissed;
    Lifetime _lifetime;
};

/// Without a games service, loading fails and nothing else has any effect.
class GoogleAchievements : public AbstractAchievements {
public:
    GoogleAchievements();

    Signal<bool>& loadAchievements() override;
    /// Only a progress of 1 is acted on, and each achievement is asked for at most once in ten seconds.
    /// Of several unlocks in flight, only the first answer is heard.
    SubmitSignal& submitAchievement(const std::string& name = {}, double progress = 1) override;
    void showAchievements() override;

private:
    void applyRecord(const services::AchievementRecord& record);
    void onLoadAnswer(bool succeeded);
    void onUnlockAnswer(const std::string& id, bool succeeded);

    std::shared_ptr<services::GamesService> _service;
    Lifetime _loading;
    Lifetime _unlocking;
    Connection _dismissed;
    Lifetime _lifetime;
};

/// Without a games service, submitting fails.
class GoogleHighscores : public AbstractHighscores {
public:
    GoogleHighscores();

    Signal<bool>& submitHighscore(int score = 0, const std::string& boardID = {}) override;
    void showHighscores(const std::string& boardID) override;

private:
    void onSubmitAnswer(bool succeeded);

    std::shared_ptr<services::GamesService> _service;
    Lifetime _submitting;
    Connection _dismissed;
    Lifetime _lifetime;
};

} // namespace com::pellbrook::apis
