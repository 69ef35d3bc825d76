#pragma once

#include "framework/apis/API.hpp"
#include "game/HaFGame.hpp"

namespace com::marrowjet::haf {

/// Adds what a build with device services has: sharing, and the sign-in to a games service.
class HaFGameMob : public HaFGame {
public:
    ~HaFGameMob() override;

protected:
    void init() override;

    /// Fills `_api`, `_achievements` and `_highscores`.
    virtual void createAPI() {}
    /// Registers the game's achievements with `_achievements`.
    virtual void createAchievements() {}

    /// Signs in, loads the achievements, and only then puts the service into the registry.
    ///
    /// The callback comes once, unless a later sign-in replaces it. A service that stays silent counts as success,
    /// so that no error is shown, although the player is signed in only if its answer still comes.
    virtual void tryLogin(apis::API::LoginCallback callback);

    std::shared_ptr<apis::AbstractAPI> _api;
    std::shared_ptr<apis::AbstractAchievements> _achievements;
    std::shared_ptr<apis::AbstractHighscores> _highscores;

private:
    static void setupSharing();

    void startTimeout();
    void onLogin(bool succeeded);
    void onAchievementsLoaded(bool succeeded);
    void finishLogin(bool succeeded);

    apis::API::LoginCallback _loginCallback;
    Timer _loginTimeout;
    Connection _loginAnswer;
    Connection _achievementsAnswer;
};

} // namespace com::marrowjet::haf
