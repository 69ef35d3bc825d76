#include "framework/audio/Audio.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/host/Application.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/Launch.hpp"
#include "tests/support/Listening.hpp"
#include "tests/support/RunningGame.hpp"
#include "tests/support/SampleCatalogue.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

using texture::TextureManager;

// Each test program calls the reset before every test; here a test leaves things behind on purpose and calls it
// itself, as the next test would find them.
TEST(LaunchState, ComesBackAfterAGameThatWasPlayedAndLeftBehind) {
    const auto launchFolder = platform::storage::LocalStore::folder();
    {
        RunningGame game;
        startWithSampleCatalogue();
        GameData::bestScore = 11;
        TextureManager::maxAutoSizedTexture = TextureManager::TEXTURE_SIZE_HALF;
        platform::noteMissing(platform::Missing::Texture, "nowhere");
        platform::sound::Mixer::play(steadySound(0.5, 0.5, 600));
        host::Application::exit();
    }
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
}

} // namespace
} // namespace test
