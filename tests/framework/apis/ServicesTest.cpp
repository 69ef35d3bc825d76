/*
 * Runs the Google and local service adapters without a network or a real clock. Tests on the
 * fixture play the service's part: they dispatch its events by hand and read what the adapter
 * asked for from `requests`. Time passes only through Ticker::tick, so a delay can be checked to
 * the exact tick. The last test uses the real LocalStore in a temporary folder instead.
 */
#include "framework/apis/AchievementPopupClassic.hpp"
#include "framework/apis/GoogleServices.hpp"
#include "framework/apis/LocalServices.hpp"
#include "framework/resize/ResizableStage.hpp"
#include "platform/classic/TimelineClip.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/ScriptedServices.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>

namespace com::pellbrook::apis {
namespace {

using platform::Ticker;
using Record = services::AchievementRecord;
using testing::ElementsAre;

constexpr int SECOND = platform::TICKS_PER_SECOND;

// GoogleTest builds a new fixture for each test, so each installs its own scripted service before
// its adapters are made.
struct GamesServiceTest : testing::Test {
    test::ScriptedGames& service = test::install<test::ScriptedGames>(services::Services::games);
    Lifetime owner;
};

TEST_F(GamesServiceTest, SignInIsRefusedAfterOneSecondAndGrantedAfterTwo) {
    GoogleAPI api;
    std::vector<bool> answers;
    api.onLogin.add(owner, [&](bool succeeded) { answers.push_back(succeeded); });

    api.login();
    api.login();
    service.onSignInFailed.dispatch("no network", 7);
    // One tick short of the delay: the refusal has been dispatched but must not be heard yet.
    Ticker::tick(SECOND - 1);
    EXPECT_TRUE(answers.empty());
    Ticker::tick();
    EXPECT_THAT(answers, ElementsAre(false));

    api.login();
    service.onSignInSucceeded.dispatch();
    Ticker::tick(2 * SECOND - 1);
    EXPECT_THAT(answers, ElementsAre(false));
    Ticker::tick();
    // Signing out and in again passes no time, so the last answer must come without another tick.
    // The four logins leave three requests.
    service.onSignedOut.dispatch();
    api.login();
    EXPECT_THAT(answers, ElementsAre(false, true, true));
    EXPECT_EQ(service.requests.size(), 3);
}

// Covers the ways to a progress: unlocked counts as 1 even at 1 of 4 steps, a revealed incremental
// one gives 3 / 4 = 0.75, a hidden standard one gives 0 despite its steps, and 0 of 0 steps gives
// 0 rather than a division by zero.
TEST_F(GamesServiceTest, LoadedRecordsGiveTheProgress) {
    const std::vector<std::pair<Record, double>> cases{
        {{"a", Record::State::Unlocked, Record::Type::Incremental, 1, 4}, 1},
        {{"b", Record::State::Revealed, Record::Type::Incremental, 3, 4}, 0.75},
        {{"c", Record::State::Hidden, Record::Type::Standard, 3, 4}, 0},
        {{"d", Record::State::Revealed, Record::Type::Incremental, 0, 0}, 0}};
    GoogleAchievements achievements;
    // A record that was never added comes first, so loading has to get past it to reach the
    // others.
    std::vector<Record> records{{"unknown"}};
    for (const auto& [record, progress] : cases) {
        achievements.addAchievement("name " + record.id, record.id);
        records.push_back(record);
    }
    achievements.loadAchievements();
    service.onLoadSucceeded.dispatch(records);

    for (const auto& [record, progress] : cases) {
        EXPECT_EQ(achievements.getByName("name " + record.id)->progress, progress) << record.id;
    }
    EXPECT_TRUE(achievements.getByName("name c")->isHidden);
}

TEST_F(GamesServiceTest, OnlyTheFirstUnlockAnswerIsHeardAndTheRestAreAskedForAgainLater) {
    GoogleAchievements achievements;
    std::vector<std::string> answers;
    achievements.onSubmitAchievement.add(owner, [&](const auto& name) { answers.push_back(name.value_or("failed")); });
    achievements.addAchievement("first", "1");
    achievements.addAchievement("second", "2");
    // Clears the requests first, so that each round returns only what it asked for itself.
    const auto submitBoth = [&] {
        service.requests.clear();
        achievements.submitAchievement("first");
        achievements.submitAchievement("second");
        Ticker::tick();
        return service.requests;
    };

    Ticker::tick(11 * SECOND);
    EXPECT_THAT(submitBoth(), ElementsAre("unlock 1", "unlock 2"));
    service.onUnlockSucceeded.dispatch("1");
    // This second answer goes unheard: `answers` gets no "second", and the achievement stays open.
    service.onUnlockSucceeded.dispatch("2");
    // Nothing is asked: "first" is unlocked, and "second" was asked for too recently.
    EXPECT_THAT(submitBoth(), ElementsAre());

    Ticker::tick(10 * SECOND);
    EXPECT_THAT(submitBoth(), ElementsAre("unlock 2"));
    service.onUnlockFailed.dispatch("2");
    // After a failure that was heard, the next submission asks again without the ten-second wait.
    EXPECT_THAT(submitBoth(), ElementsAre("unlock 2"));
    EXPECT_THAT(answers, ElementsAre("first", "failed"));
}

TEST_F(GamesServiceTest, AnAnswerAfterItsAdapterHasGoneCallsNothing) {
    int answers = 0;
    // The adapter is a temporary that is destroyed at the end of this statement, so the success
    // below arrives once it has gone, though its request was made.
    GoogleHighscores().submitHighscore(12, "board").add(owner, [&](bool) { ++answers; });
    service.onSubmitSucceeded.dispatch();
    EXPECT_THAT(service.requests, ElementsAre("submit 12 to board"));
    EXPECT_EQ(answers, 0);
}

TEST(LocalAchievements, KeepProgressAndQueueANoticeForEachCompleted) {
    const test::TempFolder folder;
    storage::LocalStore::setFolder(folder.path());
    resize::ResizableStage::viewport = Rect::centred(800, 1280);
    // The frames are labelled with the achievements' names, so the current label tells whose
    // notice is showing.
    const auto clip = std::make_shared<classic::TimelineClip>(
        std::vector<classic::TimelineClip::Frame>{{.label = "half"}, {.label = "one"}, {.label = "two"}});
    const auto make = [&] {
        auto achievements = std::make_unique<LocalAchievements>();
        achievements->popup =
            std::make_shared<AchievementPopupClassic>(clip, AchievementPopupClassic::Position::BottomRight, 10, 20);
        for (const std::string name : {"half", "one", "two"}) {
            achievements->addAchievement(name, name + " id");
        }
        return achievements;
    };

    auto achievements = make();
    achievements->submitAchievement("half", 0.5);
    achievements->submitAchievement("one");
    achievements->submitAchievement("two");
    // "half" is not complete and gets no notice, so "one" is first and still showing one tick
    // before six seconds. Two seconds later "two" has taken its place, and five more see the clip
    // hidden.
    Ticker::tick(6 * SECOND - 1);
    EXPECT_EQ(clip->currentFrameLabel(), "one");
    // The centred 800 by 1280 viewport has its bottom right corner at (400, 640); the margins of
    // 10 and 20 give (390, 620).
    EXPECT_EQ(clip->position(), (Point{390, 620}));
    Ticker::tick(2 * SECOND);
    EXPECT_EQ(clip->currentFrameLabel(), "two");
    EXPECT_EQ(clip->alpha(), 1);
    Ticker::tick(5 * SECOND);
    EXPECT_FALSE(clip->isVisible());

    // Setting the same folder again waits for the writes and closes the open records, so the 0.5
    // below has to come from the disk and not from memory.
    storage::LocalStore::setFolder(folder.path());
    achievements = make();
    achievements->loadAchievements();
    EXPECT_EQ(achievements->getByName("half")->progress, 0.5);
}

} // namespace
} // namespace com::pellbrook::apis
