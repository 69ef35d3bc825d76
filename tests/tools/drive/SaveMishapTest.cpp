// What becomes of the saved game when the machine lets it down.

#include "framework/save/LocalStoreSaveMethod.hpp"
#include "framework/save/SaveManager.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/SampleCatalogue.hpp"
#include "tests/support/TempFolder.hpp"
#include "tools/drive/Script.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

namespace drive {
namespace {

using namespace com::marrowjet::haf;
namespace storage = platform::storage;
using storage::Disk;

class SaveMishap : public testing::Test {
protected:
    /// Forgets all that is in memory and reads the save as a new launch does.
    void relaunch() const {
        storage::LocalStore::setFolder(folder.path());
        save::SaveManager::setSaveMethod(std::make_unique<save::LocalStoreSaveMethod>("saveData"));
        test::startWithSampleCatalogue();
        GameData::load();
    }

    static void saveCoins(int coins) {
        GameData::overallCoins = coins;
        GameData::save();
    }

    /// A run and a dig, each of which saves.
    static void play(Driver& driver) {
        std::istringstream script(
            "until screen TitleScreenFlAn\n home\n tap 0 -330\n until screen FundDigScreen\n home");
        std::ostringstream output;
        runScript(driver, script, output);
    }

    /// Saves one more coin each time, until it is killed before that system call of the saving thread. Gives the coins
    /// of the last save that it began.
    static int saveUntilKilledAt(int killedAt) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        storage::Disk::finishSyncs(); // A sync under way now would never end in the child.
        const pid_t child = fork();
        if (child == 0) {
            int begun = GameData::overallCoins.value();
            int call = killedAt;
            const std::thread::id saver = std::this_thread::get_id();
            Disk::setFaultSource([&] {
                if (std::this_thread::get_id() == saver && call-- == 0) {
                    const int coins = begun;
                    std::ignore = write(ends[1], &coins, sizeof coins);
                    std::ignore = std::raise(SIGKILL);
                }
                return 0;
            });
            while (true) {
                saveCoins(++begun);
            }
        }
        close(ends[1]);
        int coins = -1;
        EXPECT_GT(read(ends[0], &coins, sizeof coins), 0);
        close(ends[0]);
        waitpid(child, nullptr, 0);
        return coins;
    }

    test::TempFolder folder;
    test::CapturedLines lines;
};

// What is on the disk changes only at a system call of the saving thread, so those are all the moments there are: a
// sync changes only how lasting it is. Each launch inherits whatever the last one left lying about.
TEST_F(SaveMishap, AKillLosesAtMostTheSaveUnderWay) {
    // A save makes five calls, or three while the one before it is still being synced.
    constexpr int CALLS_IN_THREE_SAVES = 11;
    relaunch();
    saveCoins(1);
    platform::RandomStream random(1);
    for (int kill = 0; kill < 200; ++kill) {
        const int begun = saveUntilKilledAt(random.below(CALLS_IN_THREE_SAVES));
        relaunch();
        ASSERT_GE(GameData::overallCoins.value(), begun - 1);
        ASSERT_LE(GameData::overallCoins.value(), begun);
    }
    EXPECT_FALSE(lines.mention("damaged"));
}

TEST_F(SaveMishap, AFileCutAnywhereIsReportedAndGivesWayToItsBackup) {
    relaunch();
    saveCoins(71);
    storage::Disk::finishSyncs(); // so that the next save keeps this one as its backup
    saveCoins(72);
    const Bytes whole = *storage::readFile(folder.path() / "saveData.amf");
    const Bytes backup = *storage::readFile(folder.path() / "saveData.amf.bak");

    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        for (const bool hasBackup : {true, false}) {
            std::filesystem::remove_all(folder.path());
            folder.write("saveData.amf", platform::asText(whole).substr(0, length));
            if (hasBackup) {
                folder.write("saveData.amf.bak", platform::asText(backup));
            }
            lines.clear();
            relaunch();
            ASSERT_TRUE(lines.mention("saveData.amf is damaged"));
            ASSERT_EQ(GameData::overallCoins == 71, hasBackup);
        }
    }
}

TEST_F(SaveMishap, TheGamePlaysWithAFolderThatCannotBeWritten) {
    // Permissions would not stop a test that runs as root.
    folder.write("file", "");
    Driver driver({.width = 360, .height = 640, .dataFolder = folder.path() / "file/saves", .progress = "early"});
    play(driver);
    EXPECT_EQ(GameData::gamesFinished.value(), 4);
    EXPECT_TRUE(lines.mention("Not saved: cannot create"));
}

TEST_F(SaveMishap, TheGamePlaysOnAFullDiskAndKeepsTheOldSave) {
    Driver driver({.width = 360, .height = 640, .dataFolder = folder.path(), .progress = "early"});
    const Bytes before = *storage::readFile(folder.path() / "saveData.amf");
    Disk::setFaultSource([] { return ENOSPC; });
    play(driver);
    EXPECT_EQ(GameData::gamesFinished.value(), 4);
    EXPECT_TRUE(lines.mention("No space left on device"));
    EXPECT_EQ(*storage::readFile(folder.path() / "saveData.amf"), before);
}

} // namespace
} // namespace drive
