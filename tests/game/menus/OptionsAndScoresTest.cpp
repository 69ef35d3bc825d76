/*
 * Drives the options and score screens inside a running game by tapping stage points, and reads
 * the outcome from the frames of their clips, the audio volumes, the overlays shown and the
 * addresses opened. Entered hands a screen to the manager and ticks the clock until it runs, so
 * state that the screen should find on its way in must be set before in() is called. RowScroller
 * is tested on its own, without a game, by dragging it and stepping it frame by frame.
 */
#include "framework/audio/Audio.hpp"
#include "game/HaFConfig.hpp"
#include "game/screens/menus/OptionsScreen.hpp"
#include "game/screens/menus/ScoresScreen.hpp"
#include "platform/gpu/BitmapFont.hpp"
#include "platform/host/Desktop.hpp"
#include "platform/storage/Address.hpp"
#include "tests/support/Listening.hpp"
#include "tests/support/RunningGame.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace test {
namespace {

using platform::Ticker;

constexpr double PITCH = RowScroller::ROW_PITCH;

/// A screen that is running, with its clip in reach.
template <typename Screen>
struct Entered : Screen {
    // Returning before isRunning() holds would let a test tap a screen that is still on its way
    // in. The manager is given the same pointer, so a test may ignore the result and go on through
    // the game.
    static std::shared_ptr<Entered> in(RunningGame& game) {
        const auto screen = std::make_shared<Entered>();
        game.manager().replaceScreen(screen);
        RunningGame::tickUntil([&] { return screen->isRunning(); });
        return screen;
    }

    int frameOf(const std::string& path) { return this->_flAnPlayer->getCurrentFrame(path); }

    // The frame of the path itself tells how many places are shown, and a place stands at the
    // frame of its digit plus one. Reading starts at the highest place: for 10 the path is at
    // frame 2, the tens at 2 and the units at 1, which gives 1 and then 10 * 1 + 0.
    int numberAt(const std::string& path) {
        constexpr std::array PLACES{".units", ".tens", ".hundreds", ".thousands", ".tenthousands"};
        int number = 0;
        for (int place = frameOf(path) - 1; place >= 0; --place) {
            number = 10 * number + frameOf(path + PLACES.at(place)) - 1;
        }
        return number;
    }

    using Screen::_flAnPlayer;
};

TEST(OptionsScreen, ShowsTheStateOfEachSwitchAndOfTheSignIn) {
    RunningGame game;
    // Set before the screen is entered, so that the music switch is first seen at frame 2, which
    // is off; frame 1 is on.
    audio::Audio::music->setVolume(0);
    const auto options = Entered<OptionsScreen>::in(game);
    EXPECT_EQ(options->frameOf("sfxBtn"), 1);
    EXPECT_EQ(options->frameOf("musicBtn"), 2);

    game.tap({215, -390});
    EXPECT_EQ(audio::Audio::music->volume(), 1);
    EXPECT_EQ(options->frameOf("musicBtn"), 1);
    EXPECT_FALSE(options->_flAnPlayer->isPlaying("musicBtn.inner"));

    EXPECT_EQ(options->frameOf("googlePlayBtn.loginOut"), 1);
    // No signal is sent here: the flag alone must reach the button by the next tick.
    apis::API::api->isLoggedIn = true;
    Ticker::tick();
    EXPECT_EQ(options->frameOf("googlePlayBtn.loginOut"), 2);
}

TEST(OptionsScreen, TheClickFollowsTheEffectsSwitch) {
    RunningGame game;
    audio::Audio::music->setVolume(0);
    Entered<OptionsScreen>::in(game);
    Ticker::tick(60);
    platform::sound::Recorder recorder;
    // Cleared before a tap, the recorder holds just that tap and the ten ticks after it. The
    // volume has to change before the click is played: the tap that switches the effects off is
    // silent, and the one that switches them on is heard.
    const auto clickIsHeard = [&] {
        recorder.clear();
        game.tap({215, -550});
        Ticker::tick(10);
        return test::peakOf(recorder.samples()) > 0;
    };
    EXPECT_FALSE(clickIsHeard()) << "switching the effects off";
    EXPECT_EQ(audio::Audio::sfx->volume(), 0);
    EXPECT_TRUE(clickIsHeard()) << "switching them on";
    EXPECT_EQ(audio::Audio::sfx->volume(), 1);
}

TEST(OptionsScreen, ReportsAFailedSignIn) {
    RunningGame game;
    const auto options = Entered<OptionsScreen>::in(game);
    game.tap({0, -250});
    EXPECT_TRUE(game.shows<LoggingInOverlay>());
    Ticker::tick(30);
    // The answer to the sign-in is sent by hand, and the ticks after it give the error page time
    // to load.
    game.root->api().onLogin.dispatch(false);
    Ticker::tick(30);
    EXPECT_FALSE(game.shows<LoggingInOverlay>());
    EXPECT_TRUE(game.shows<ErrorOverlay>());
}

TEST(OptionsScreen, EachLinkOpensASectionThatTheCreditsPageHas) {
    RunningGame game;
    const TempFolder pictures;
    host::Desktop::confineTo(pictures.path());
    Entered<OptionsScreen>::in(game);
    Lifetime lifetime;
    std::string url;
    host::Desktop::onOpenUrl.add(lifetime, [&](const std::string& opened) { url = opened; });
    std::ifstream file(platform::storage::applicationFolder() / "assets/pages/credits.html");
    // A page that could not be read is empty here. The search for a section's id then fails, while
    // the search for braces alone would pass.
    const std::string page(std::istreambuf_iterator<char>(file), {});

    const std::pair<Point, std::string> links[]{
        {{100, -130}, "maker"}, {{-160, 130}, "credits"}, {{170, 130}, "licences"}};
    for (const auto& [button, section] : links) {
        game.tap(button);
        EXPECT_TRUE(url.starts_with("file:///") && url.ends_with("/assets/pages/credits.html#" + section)) << url;
        EXPECT_NE(page.find("id=\"" + section + '"'), std::string::npos);
    }
    EXPECT_EQ(page.find("{{"), std::string::npos);
}

TEST(ScoresScreen, IsWhereTheScoresButtonLeadsInABuildThatAsksForIt) {
    RunningGame game;
    HaFConfig::USE_HISCORE_SCREEN = true;
    apis::API::highscores = std::make_shared<apis::AbstractHighscores>();
    Entered<OptionsScreen>::in(game);

    game.tap({90, 390});
    // The same point leads there and back, so the second tap has to wait until the score screen is
    // running.
    game.tickUntil([&] { return dynamic_cast<ScoresScreen*>(game.screen()) != nullptr && game.screen()->isRunning(); });
    game.tap({90, 390});
    game.tickUntil(
        [&] { return dynamic_cast<OptionsScreen*>(game.screen()) != nullptr && game.screen()->isRunning(); });
    EXPECT_EQ(gpu::BitmapFont::find("Arista"), nullptr);
}

TEST(ScoresScreen, WritesNumbersOfOneToFivePlaces) {
    RunningGame game;
    const auto screen = Entered<ScoresScreen>::in(game);
    // Five places cannot hold 123456: the highest stays at 9 and the other four keep 3456.
    const std::pair<int, int> cases[]{{0, 0}, {9, 9}, {10, 10}, {1000, 1000}, {98765, 98765}, {123456, 93456}};
    for (const auto& [value, shown] : cases) {
        ScoresScreen::setNum(value, "bestScore", *screen->_flAnPlayer);
        EXPECT_EQ(screen->numberAt("bestScore"), shown);
    }
}

TEST(ScoresScreen, ScrollsThroughALongListFromAboveTheButtonsOnly) {
    RunningGame game;
    const auto screen = Entered<ScoresScreen>::in(game);
    EXPECT_EQ(screen->numberAt("slot1.score"), 98765);
    EXPECT_EQ(screen->numberAt("slot3.rank"), 0);
    ASSERT_NE(gpu::BitmapFont::find("Arista"), nullptr);
    // The list starts with two entries, so its third slot reads 0. These seven make nine, more
    // than the six slots can show.
    for (int rank = 3; rank <= 9; ++rank) {
        screen->scores.push_back({rank, 1000 - rank, "Rex"});
    }

    game.drag({0, 150}, {0, -500});
    Ticker::tick(120);
    EXPECT_EQ(screen->numberAt("slot1.rank"), 1);

    // The drag before began at 150, among the buttons, and moved nothing. From 50 the list runs to
    // its end, where the six slots hold ranks 4 to 9, and the last score is 1000 - 9 = 991.
    game.drag({0, 50}, {0, -500});
    Ticker::tick(120);
    EXPECT_EQ(screen->numberAt("slot1.rank"), 4);
    EXPECT_EQ(screen->numberAt("slot6.score"), 991);
}

TEST(RowScroller, GlidesOnAfterAFlingAndStopsAtEitherEnd) {
    RowScroller list;
    const auto fling = [&list](double distance, int numEntries, int frames) {
        list.grab();
        list.drag(distance);
        list.release();
        for (int frame = 0; frame < frames; ++frame) {
            list.step(numEntries);
        }
    };

    // The drag sets the speed to -20, and a step keeps 0.95 of it before moving: -19, then -18.05.
    fling(-20, 6, 2);
    EXPECT_DOUBLE_EQ(list.offset(), -20 - 19 - 18.05);
    fling(-500, 6, 10);
    EXPECT_EQ(list.displayID(), 0);
    EXPECT_EQ(list.offset(), -PITCH);

    // The speed is held to 100, which glides 1900 units.
    fling(-2 * PITCH, 100, 400);
    // The way scrolled is displayID() * PITCH - offset(): one pitch left from the fling before,
    // two dragged here, and a glide of 100 * 0.95 / 0.05 = 1900. After 400 frames what remains of
    // the glide is far below the tolerance.
    EXPECT_NEAR(list.displayID() * PITCH - list.offset(), 3 * PITCH + 1900, 0.01);
    fling(1000, 100, 400);
    EXPECT_EQ(list.displayID(), 0);
    EXPECT_EQ(list.offset(), 0);
}

} // namespace
} // namespace test
