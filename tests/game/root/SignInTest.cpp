/*
 * Plays the sign-in service's part by dispatching its two answers, login and then achievements,
 * and checks what the caller is told and whether the service gets installed. The fixture starts a
 * login in its constructor, so its time-out is already running when a test begins.
 */
#include "tests/support/RunningGame.hpp"

#include <gmock/gmock.h>

namespace test {
namespace {

using apis::API;
using platform::Ticker;
using testing::ElementsAre;

constexpr int TIMEOUT_TICKS = 600;

class SignInTest : public testing::Test, protected RunningGame {
protected:
    SignInTest() {
        API::loginMethod([this](bool succeeded) { answers.push_back(succeeded); });
    }

    [[nodiscard]] bool isServiceInstalled() const { return API::api.get() == &root->api() && API::highscores; }

    std::vector<bool> answers;
};

TEST_F(SignInTest, InstallsTheServiceOnlyOnceItsAchievementsHaveLoaded) {
    root->api().onLogin.dispatch(true);
    EXPECT_FALSE(isServiceInstalled());
    root->achievements().onLoadAchievements.dispatch(true);
    EXPECT_TRUE(isServiceInstalled());

    // Ticking past both time-outs shows that neither adds a second answer.
    Ticker::tick(2 * TIMEOUT_TICKS);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(SignInTest, ReportsARefusalAtEitherStage) {
    root->api().onLogin.dispatch(false);
    // A refusal ends the attempt, so the second stage needs a login of its own.
    API::loginMethod([this](bool succeeded) { answers.push_back(succeeded); });
    root->api().onLogin.dispatch(true);
    root->achievements().onLoadAchievements.dispatch(false);

    Ticker::tick(2 * TIMEOUT_TICKS);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_FALSE(isServiceInstalled());
}

TEST_F(SignInTest, SilenceAnswersTrueAndALateSuccessStillSignsIn) {
    // The limit is bracketed: nothing at 598 ticks, one answer at 602.
    Ticker::tick(TIMEOUT_TICKS - 2);
    EXPECT_TRUE(answers.empty());
    Ticker::tick(4);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(isServiceInstalled());

    root->api().onLogin.dispatch(true);
    root->achievements().onLoadAchievements.dispatch(true);
    EXPECT_TRUE(isServiceInstalled());
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(SignInTest, TheAchievementsGetATimeOutOfTheirOwn) {
    Ticker::tick(TIMEOUT_TICKS / 2);
    root->api().onLogin.dispatch(true);
    // By now 300 + 598 = 898 ticks have passed, well over 600, yet only 598 since the login, so no
    // answer is due until the next 4.
    Ticker::tick(TIMEOUT_TICKS - 2);
    EXPECT_TRUE(answers.empty());
    Ticker::tick(4);
    EXPECT_THAT(answers, ElementsAre(true));
}

} // namespace
} // namespace test
