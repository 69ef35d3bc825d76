#include "platform/core/Background.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/services/HouseAdverts.hpp"
#include "platform/services/LocalGamesService.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>

#include <cerrno>
#include <future>
#include <thread>

namespace platform::services {
namespace {

using testing::ElementsAre;

struct NotedViews : ServiceViews {
    void showAchievements(const std::set<std::string>& ids, Callback /*onDismissed*/) override { unlocked = ids; }
    void showLeaderboard(const std::vector<int>& best, std::optional<int> /*latest*/, Callback /*done*/) override {
        scores = best;
    }
    void announceAchievement(const std::string& id) override { announced.push_back(id); }
    // Shows nothing and calls nothing back. The test decides later whether the video was watched,
    // closed or both.
    void showAdvert(bool /*isRewarded*/, Callback onWatched, Callback onClosed) override {
        watch = onWatched;
        close = onClosed;
    }

    std::set<std::string> unlocked;
    std::vector<int> scores;
    std::vector<std::string> announced;
    Callback watch;
    Callback close;
};

TEST(LocalGamesService, KeepsAchievementsAndTheTenBestScoresAcrossLaunches) {
    const test::TempFolder folder;
    const auto views = std::make_shared<NotedViews>();
    for (int launch = 0; launch < 2; ++launch) {
        // The service is new in each round while the folder stays, so what the second launch knows
        // must come from what the first one saved.
        storage::LocalStore::setFolder(folder.path());
        LocalGamesService service(views);
        service.unlockAchievement("always");
        service.unlockAchievement("launch " + std::to_string(launch));
        for (const int score : {5, 30, 0, 10, 20, 40}) {
            // Twelve scores reach the board: 5, 30, 0, 10, 20 and 40, then each of them plus 1.
            // The ten best leave out 1 and 0.
            service.submitScore("main", score + launch);
        }
        service.submitScore("other", 99);
        service.showAchievements();
        service.showLeaderboard("main");
    }
    // "always" is unlocked in both launches but announced in the first alone, so a known
    // achievement is recognised after a restart.
    EXPECT_THAT(views->announced, ElementsAre("always", "launch 0", "launch 1"));
    EXPECT_THAT(views->unlocked, ElementsAre("always", "launch 0", "launch 1"));
    EXPECT_THAT(views->scores, ElementsAre(41, 40, 31, 30, 21, 20, 11, 10, 6, 5));
}

/// A games service on a folder of its own, and its answers to unlocks as "kept ID" or "lost ID".
class UnlockAnswers : public testing::Test {
protected:
    UnlockAnswers() {
        storage::LocalStore::setFolder(folder.path());
        service.onUnlockSucceeded.add(owner, [this](const std::string& id) { answers.push_back("kept " + id); });
        service.onUnlockFailed.add(owner, [this](const std::string& id) { answers.push_back("lost " + id); });
    }

    // Declared before the service, so it is destroyed after it and the folder outlasts whatever
    // the service still does.
    const test::TempFolder folder;
    LocalGamesService service{std::make_shared<NotedViews>()};
    std::vector<std::string> answers;
    Lifetime owner;
};

TEST_F(UnlockAnswers, ComeOnceTheDiskHasItOrHasFailedIt) {

    // The source returns an errno value for a disk operation, and 0 lets it succeed, as the next
    // test's source does.
    storage::Disk::setFaultSource([] { return ENOSPC; });
    service.unlockAchievement("first");
    EXPECT_TRUE(answers.empty()) << "answered on a later tick";
    Ticker::tick(2);
    // Cleared after the ticks, so that the first write has met the full disk before the second
    // unlock goes through.
    storage::Disk::setFaultSource({});
    service.unlockAchievement("second");
    Ticker::tick(2);
    EXPECT_THAT(answers, ElementsAre("lost first", "kept second"));
}

// Outside lockstep, as in the window, a slow disk holds up neither the decoding workers nor a frame.
TEST_F(UnlockAnswers, LetNoWorkWaitForASlowDisk) {
    std::promise<void> disk;
    // Shared, because the fault source must be copyable and may be waited on for more than one
    // disk operation.
    const std::shared_future<void> diskIsDone = disk.get_future().share();
    storage::Disk::setFaultSource([diskIsDone] {
        diskIsDone.wait();
        return 0;
    });
    // The disk is released further down by this same thread. In lockstep the wait could hold up
    // the tick and the test would not get there.
    Background::setLockstep(false);

    service.unlockAchievement("slow");
    bool decoded = false;
    Background::run(
        owner, [] { return 1; }, [&](int /*result*/) { decoded = true; });
    // Bounded, so a decode stuck behind the disk fails the expectation below instead of hanging
    // the test.
    for (int tick = 0; tick < 600 && !decoded; ++tick) {
        Ticker::tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(decoded) << "the decode behind the write is answered";
    EXPECT_TRUE(answers.empty()) << "no answer before the disk has it";

    // Lets the stalled write go on. The answer then needs further ticks to arrive.
    disk.set_value();
    for (int tick = 0; tick < 600 && answers.empty(); ++tick) {
        Ticker::tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(answers, ElementsAre("kept slow"));
    // The source is shared by later tests, so it is removed once the write is known to be done.
    storage::Disk::setFaultSource({});
}

TEST(HouseAdverts, RewardOnlyAVideoWatchedToItsEnd) {
    using enum AdvertEvent;
    const auto views = std::make_shared<NotedViews>();
    HouseAdverts adverts(views);
    std::vector<AdvertEvent> events;
    Lifetime owner;
    adverts.onEvent.add(owner, [&](AdvertEvent event, std::string_view) { events.push_back(event); });

    adverts.showVideo();
    // Closed without having been watched: opened, started and closed are reported, with neither a
    // reward nor an end.
    views->close();
    adverts.showVideo();
    views->watch();
    views->close();
    // Both videos are already over, yet their events wait for the tick and then come in the order
    // in which they happened.
    EXPECT_TRUE(events.empty());
    Ticker::tick();
    EXPECT_THAT(events, ElementsAre(VideoOpened, VideoStarted, VideoClosed, VideoOpened, VideoStarted, VideoRewarded,
                                    VideoEnded, VideoClosed));
}

} // namespace
} // namespace platform::services
