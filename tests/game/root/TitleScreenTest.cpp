/*
 * Takes the title screen through its pages and its F6 key in a running game. A tap starts a game
 * or a Mega Dig only after the login overlay, and after a refusal the error overlay, has gone. The
 * F6 tests go down to the save file itself, putting the wiped copy back by renaming it and loading
 * again. The rest check that a title screen that has gone no longer reacts, that focus governs
 * sound and animation, and that a narrow stage picks smaller textures.
 */
#include "framework/audio/Audio.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "framework/save/LocalStoreSaveMethod.hpp"
#include "framework/save/SaveManager.hpp"
#include "framework/texture/TextureManager.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/ErrorOverlay.hpp"
#include "game/overlays/LoggingInOverlay.hpp"
#include "game/screens/TitleScreenFlAn.hpp"
#include "game/screens/game/GameScreen.hpp"
#include "game/screens/menus/MegaDigScreen.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/Keys.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/RunningGame.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

using platform::Ticker;
using texture::TextureManager;

constexpr Point OK_BUTTON{0, 60};

class TitleScreenTest : public testing::Test, protected RunningGame {
protected:
    [[nodiscard]] bool isOnTitle() const { return dynamic_cast<TitleScreenFlAn*>(screen()) != nullptr; }

    template <typename Screen>
    [[nodiscard]] bool isOn() const {
        return dynamic_cast<Screen*>(manager().currentScreen()) != nullptr;
    }

    // The ticks after the key let its effects happen, since the tests read the save and the exit
    // flag straight away. The key's name must be a known one, as the lookup is dereferenced
    // unchecked.
    void pressF6() {
        host.stage().postKeyDown(*host::keyCodeOf("F6"));
        host.stage().postKeyUp(*host::keyCodeOf("F6"));
        Ticker::tick(3);
    }
};

TEST_F(TitleScreenTest, TapsCountOnlyAfterTheWaitPageAndTheErrorPage) {
    tap({});
    EXPECT_TRUE(shows<LoggingInOverlay>());

    root->api().onLogin.dispatch(false);
    Ticker::tick(10);
    // This tap misses the OK button, so the error page must stay; only the tap on the button below
    // closes it.
    tap({0, -500});
    EXPECT_FALSE(shows<LoggingInOverlay>());
    EXPECT_TRUE(shows<ErrorOverlay>());

    tap(OK_BUTTON);
    EXPECT_FALSE(shows<ErrorOverlay>());
    ASSERT_TRUE(isOnTitle());

    tap({});
    EXPECT_TRUE(isOn<GameScreen>());
    // Leaving for the game must give up the title's atlas, while the bone atlas is loaded by then.
    EXPECT_FALSE(TextureManager::hasAddedAtlas("titleScreen"));
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("bone"));
}

TEST_F(TitleScreenTest, AGrantedMegaDigThatWasNotPlayedComesBeforeAGame) {
    // Two bought and one used leave one Mega Dig to play.
    GameData::megaDigsBought = 2;
    GameData::megaDigsUsed = 1;
    root->api().onLogin.dispatch(true);
    root->achievements().onLoadAchievements.dispatch(true);
    // A tap does not count while the login overlay shows, so the test waits until it has gone.
    tickUntil([this] { return !shows<LoggingInOverlay>(); });
    tap({});
    EXPECT_TRUE(isOn<MegaDigScreen>());
}

TEST_F(TitleScreenTest, F6WipesTheSaveAndQuitsButKeepsACopy) {
    GameData::overallCoins = 1234;
    GameData::save();
    pressF6();
    EXPECT_FALSE(save::SaveManager::slotHasData(0));
    EXPECT_TRUE(host::Application::isExiting());

    // The copy is what the player would put back in place of the record.
    const std::filesystem::path folder = platform::storage::LocalStore::folder();
    // The file is renamed directly on disk, so outstanding disk work has to finish first. The
    // folder and the save method are then set anew, so that the load starts from the renamed file.
    platform::storage::Disk::finishSyncs();
    std::filesystem::rename(folder / "saveData.amf.wiped", folder / "saveData.amf");
    platform::storage::LocalStore::setFolder(folder);
    save::SaveManager::setSaveMethod(std::make_unique<save::LocalStoreSaveMethod>());
    GameData::load();
    EXPECT_EQ(GameData::overallCoins, 1234);
}

TEST_F(TitleScreenTest, F6TwiceKeepsTheCopyOfTheRealProgress) {
    const std::filesystem::path folder = platform::storage::LocalStore::folder();
    // Stands in for starting the program again on the same folder. The exit that F6 asked for is
    // cancelled too, as the same process carries on.
    const auto relaunch = [&] {
        platform::storage::LocalStore::setFolder(folder);
        save::SaveManager::setSaveMethod(std::make_unique<save::LocalStoreSaveMethod>());
        GameData::load();
        host::Application::cancelExit();
    };
    GameData::getDino(5)->setUnlocked(0b11111);
    GameData::overallCoins = 1234;
    GameData::save();
    pressF6();
    relaunch();
    EXPECT_EQ(GameData::overallCoins, 10) << "a fresh start";
    GameData::save();
    pressF6(); // a new game, wiped again
    relaunch();
    // Three saves are wiped in turn, with 1234, 10 and 11 coins. Neither later wipe may replace
    // the copy of the first, which also has the dino's five unlocked bits.
    GameData::overallCoins = 11; // a game played since
    GameData::save();
    pressF6();

    platform::storage::Disk::finishSyncs();
    std::filesystem::rename(folder / "saveData.amf.wiped", folder / "saveData.amf");
    relaunch();
    EXPECT_EQ(GameData::overallCoins, 1234) << "the copy of the most progress is what the player can put back";
    EXPECT_EQ(GameData::getDino(5)->getUnlocked(), 0b11111);
}

TEST_F(TitleScreenTest, NeitherF6NorALateAnswerReachesItOnceItHasGone) {
    manager().replaceScreen(std::make_shared<screens::GpuScreen>());
    pressF6();
    root->api().onLogin.dispatch(false);
    Ticker::tick(10);
    EXPECT_FALSE(host::Application::isExiting());
    // A refusal that still reached the title would bring up the error page, so its atlas must not
    // have been loaded.
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("errorOverlay"));
    EXPECT_EQ(flan::FlAnPlayerController::playerCount(), 0);
}

TEST_F(TitleScreenTest, LosingFocusSilencesAndFreezesTheGame) {
    // Inactive comes first, so the second round proves that sound and animation return.
    for (const bool active : {false, true}) {
        host.stage().setActive(active);
        EXPECT_EQ(audio::Audio::masterVolume(), active ? 1 : 0);
        EXPECT_EQ(flan::FlAnPlayerController::enabled, active);
    }
}

TEST(StartUp, ANarrowStageTakesTheSmallTextures) {
    const RunningGame game(699, 1240);
    EXPECT_EQ(TextureManager::maxAutoSizedTexture, TextureManager::TEXTURE_SIZE_QURT);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("titleScreen"));
}

} // namespace
} // namespace test
