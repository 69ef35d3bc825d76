/*
 * Feeds scripted adverts and push notifications into the game and checks what the player gets and
 * what the services are asked for. The advert tests follow the overlay's signals as a string of
 * words, next to the master volume and the saved coins. The push test covers counting coins from
 * messages, the request for a notification to this device and the format of its time.
 */
#include "framework/audio/Audio.hpp"
#include "game/HaFPushNotifications.hpp"
#include "game/Launch.hpp"
#include "game/game/data/GameData.hpp"
#include "game/screens/earn/RewardedAdOverlay.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/ScriptedServices.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>

namespace com::marrowjet::haf {
namespace {

using audio::Audio;
using services::Services;
using testing::ElementsAre;
using enum services::AdvertEvent;

/// The game, just started, with a scripted advert service.
struct AdvertTest : testing::Test {
    AdvertTest() {
        // The save folder must be set before the game is launched, which is why the launch sits in
        // an optional and is made here. The scripted service is installed earlier still, as a
        // member.
        platform::storage::LocalStore::setFolder(folder.path());
        game.emplace(headless.stage(), false);
        platform::Ticker::tick(3);
        RewardedAdOverlay::onReward.add(owner, [this] { heard += "reward "; });
        RewardedAdOverlay::onError.add(owner, [this] { heard += "error "; });
        RewardedAdOverlay::onClose.add(owner, [this] { heard += "close "; });
    }

    void send(std::initializer_list<services::AdvertEvent> events, std::string_view message = {}) {
        for (const auto event : events) {
            service.onEvent.dispatch(event, message);
        }
    }

    test::TempFolder folder;
    test::ScriptedAdverts& service = test::install<test::ScriptedAdverts>(Services::adverts);
    host::HeadlessHost headless{72, 128};
    std::optional<Launch> game;
    std::string heard;
    Lifetime owner;
};

TEST_F(AdvertTest, AVideoPaysExactlyOnceEvenWhenTheRewardComesLate) {
    send({VideoAvailability}, "true");
    ASSERT_TRUE(RewardedAdOverlay::showRewardedVideo());
    EXPECT_EQ(Audio::masterVolume(), 0);
    // The reward comes twice for one video but is heard and paid once.
    send({VideoOpened, VideoStarted, VideoRewarded, VideoRewarded, VideoEnded, VideoClosed});
    EXPECT_EQ(heard, "reward close ");
    EXPECT_EQ(Audio::masterVolume(), 1);

    RewardedAdOverlay::showRewardedVideo();
    send({VideoOpened, VideoDismissed});
    // With the listeners gone, the late reward adds no word to the string, yet it must still be
    // paid.
    owner.end();
    send({VideoRewarded, VideoRewarded});
    EXPECT_EQ(heard, "reward close close ");

    // Clearing the coins in memory makes the load prove that both payments were saved: two videos
    // at 10 coins each add 20.
    GameData::overallCoins = 0;
    GameData::load();
    EXPECT_EQ(GameData::overallCoins, GameData::startingCoins + 20);
    EXPECT_EQ(GameData::adsWatched, 2);
}

TEST_F(AdvertTest, SilenceOrRefusalShowsNothingAndAFailureBringsTheSoundBack) {
    EXPECT_FALSE(RewardedAdOverlay::showRewardedVideo());
    // Only the exact lower-case "true" makes an advert available.
    send({VideoAvailability}, "True");
    EXPECT_FALSE(RewardedAdOverlay::showRewardedVideo());
    EXPECT_EQ(Audio::masterVolume(), 1);

    send({InterstitialAvailability}, "true");
    EXPECT_TRUE(RewardedAdOverlay::showInterstitial());
    send({InterstitialShowFailed});
    EXPECT_EQ(heard, "error ");
    EXPECT_EQ(Audio::masterVolume(), 1);
    EXPECT_THAT(service.requests,
                ElementsAre("init interstitial 00000000 first", "init video 00000000 first", "show interstitial"));

    service.isReachable = false;
    RewardedAdOverlay::init("key");
    send({InterstitialAvailability}, "true");
    EXPECT_FALSE(RewardedAdOverlay::showInterstitial());
}

TEST(PushNotifications, CountAnnouncedCoinsAndPostToThisDevice) {
    auto& service = test::install<test::ScriptedPush>(Services::push);
    HaFPushNotifications push;
    push.init();
    // Fractions are cut off and text that is not wholly a number counts for nothing: 5 + 2 = 7.
    // Rounding 2.9 would give 8, and reading the 3 out of "3 coins" would give 10.
    for (const char* coins : {"5", "2.9", "0", "", "lots", "3 coins", "nan"}) {
        service.onForegroundNotification.dispatch({{"free_coins", coins}});
    }
    service.onResumedFromNotification.dispatch({{"other", "9"}});
    EXPECT_EQ(GameData::freeCoinCount, 7);

    // The token has to be registered first, as the request names this device by it. The sending
    // time depends on the clock, so the expected text stops after its first digit.
    service.onTokenRegistered.dispatch("me");
    push.sendSelfNotification("Dig!", "Say \"bones\"", 120, 3);
    EXPECT_THAT(service.requests,
                ElementsAre(testing::StartsWith(R"({"contents":{"en":"Say \"bones\""},"free_coins":3,"headings":)"
                                                R"({"en":"Dig!"},"include_player_ids":["me"],"send_after":"2)")));

    // In a POSIX TZ value the sign is reversed, so CET-1 lies one hour ahead of UTC. The time
    // given is 23:00:30 UTC on the last day of 2025, which becomes 00:00:30 on New Year's Day.
    setenv("TZ", "CET-1", 1);
    EXPECT_EQ(HaFPushNotifications::sendTimeText(1767222030), "2026-01-01 00:00:30 GMT+0100");
}

} // namespace
} // namespace com::marrowjet::haf
