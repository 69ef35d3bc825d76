#include "framework/audio/Audio.hpp"
#include "framework/texture/TextureManager.hpp"
#include "game/Links.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Environment.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/Desktop.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/Launch.hpp"
#include "tests/support/Listening.hpp"
#include "tests/support/RunningGame.hpp"
#include "tests/support/SampleCatalogue.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <array>

namespace test {
namespace {

using platform::Ticker;
using texture::TextureManager;

/// A desktop whose programs take their time: the browser fails only after a second, and the file dialog waits for an
/// answer. The search path is put back when it goes.
class SlowDesktop {
public:
    SlowDesktop() {
        install("xdg-open", "sleep 1\nexit 3\n");
        install("zenity", "exec sleep 60\n");
        setenv("PATH", (_programs.path().string() + ":" + _searchPath).c_str(), 1);
    }
    SlowDesktop(const SlowDesktop&) = delete;
    SlowDesktop& operator=(const SlowDesktop&) = delete;
    ~SlowDesktop() { setenv("PATH", _searchPath.c_str(), 1); }

private:
    void install(const char* program, const std::string& script) const {
        _programs.write(program, "#!/bin/sh\n" + script);
        std::filesystem::permissions(_programs.path() / program, std::filesystem::perms::owner_all);
    }

    std::string _searchPath = platform::environmentValue("PATH");
    TempFolder _programs;
};

/// How many listen to each of the ticker's signals: what is left there goes on acting in the next test.
std::array<std::size_t, 4> tickerListeners() {
    return {Ticker::onInput.listenerCount(), Ticker::onBetweenFrames.listenerCount(), Ticker::onFrame.listenerCount(),
            Ticker::onAnimate.listenerCount()};
}

// Each test program calls the reset before every test; here a test leaves things behind on purpose and calls it
// itself, as the next test would find them.
TEST(LaunchState, ComesBackAfterAGameThatWasPlayedAndLeftBehind) {
    const auto launchFolder = platform::storage::LocalStore::folder();
    // The mixer is made at its first use and listens to the ticks for the rest of the run.
    ASSERT_EQ(platform::sound::Mixer::playingCount(), 0);
    const auto launchListeners = tickerListeners();
    const SlowDesktop desktop;
    {
        RunningGame game;
        startWithSampleCatalogue();
        GameData::bestScore = 11;
        TextureManager::maxAutoSizedTexture = TextureManager::TEXTURE_SIZE_HALF;
        platform::noteMissing(platform::Missing::Texture, "nowhere");
        platform::sound::Mixer::play(steadySound(0.5, 0.5, 600));
        host::Application::exit();
        openLink(Link::Credits);
        host::Desktop::saveFile(platform::toBytes("picture"), "left behind.png");
    }
    ASSERT_FALSE(host::Desktop::isAsAtLaunch()) << "a page on its way to the browser, and a dialog open";
    ASSERT_TRUE(TextureManager::hasAddedAtlas("titleScreen"));
    ASSERT_GE(platform::sound::Mixer::playingCount(), 1);
    ASSERT_NE(audio::Audio::sfx, nullptr);

    resetToLaunch();
    EXPECT_EQ(GameData::bestScore, 0);
    EXPECT_EQ(GameData::numTotal(), 0);
    EXPECT_EQ(TextureManager::maxAutoSizedTexture, TextureManager::TEXTURE_SIZE_NONE);
    EXPECT_FALSE(TextureManager::hasAddedAtlas("titleScreen"));
    EXPECT_TRUE(platform::missingNames(platform::Missing::Texture).empty());
    EXPECT_EQ(platform::sound::Mixer::playingCount(), 0);
    EXPECT_FALSE(host::Application::isExiting());
    EXPECT_EQ(audio::Audio::sfx, nullptr);
    EXPECT_EQ(platform::storage::LocalStore::folder(), launchFolder);
    EXPECT_TRUE(host::Desktop::isAsAtLaunch());
    EXPECT_EQ(tickerListeners(), launchListeners);
}

} // namespace
} // namespace test
