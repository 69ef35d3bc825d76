// What becomes of the saved game when the machine lets it down.

#include "framework/save/LocalStoreSaveMethod.hpp"
#include "framework/save/SaveManager.hpp"
#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/FolderLock.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/SampleCatalogue.hpp"
#include "tests/support/TempFolder.hpp"
#include "tools/drive/Script.hpp"
#include "tools/drive/State.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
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

    /// Saves one more coin each time, each save written before the next, until it is killed before that system call
    /// of the saving threads. Gives the coins of the last save that it began.
    static int saveUntilKilledAt(int killedAt) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        storage::Disk::finishSyncs(); // A write under way now would never end in the child.
        const pid_t child = fork();
        if (child == 0) {
            std::atomic<int> begun = GameData::overallCoins.value();
            std::atomic<int> call = killedAt;
            Disk::setFaultSource([&] {
                if (call-- == 0) {
                    const int coins = begun;
                    std::ignore = write(ends[1], &coins, sizeof coins);
                    std::ignore = std::raise(SIGKILL);
                }
                return 0;
            });
            while (true) {
                saveCoins(++begun);
                storage::Disk::finishSyncs();
            }
        }
        close(ends[1]);
        int coins = -1;
        EXPECT_GT(read(ends[0], &coins, sizeof coins), 0);
        close(ends[0]);
        waitpid(child, nullptr, 0);
        return coins;
    }

    /// Leaves the newest file whole as AMF3 but its progress record cut short, as one flipped bit in a length can. The
    /// damaged file takes the place of the old one, since a kill may have left the backup a second name of that.
    void damageTheNewestRecord() const {
        const std::filesystem::path file = folder.path() / "saveData.amf";
        const amf::Value stored = *amf::decode(*storage::readFile(file));
        Bytes record = *stored["saveSlots"].items()[0].as<Bytes>();
        record.resize(record.size() / 2);
        folder.write("damaged", platform::asText(amf::encode(amf::Object{}.set("saveSlots", amf::Array{{record}}))));
        std::filesystem::rename(folder.path() / "damaged", file);
    }

    /// A played save of 72 coins in the file, with a backup of 71.
    [[nodiscard]] std::pair<Bytes, Bytes> playedSave() const {
        relaunch();
        saveCoins(71);
        storage::Disk::finishSyncs(); // so that the next save keeps this one as its backup
        saveCoins(72);
        storage::Disk::finishSyncs();
        return {*storage::readFile(folder.path() / "saveData.amf"),
                *storage::readFile(folder.path() / "saveData.amf.bak")};
    }

    test::TempFolder folder;
    test::CapturedLines lines;
};

// What is on the disk changes only at a system call of the saving threads, so those are all the moments there are: a
// sync changes only how lasting it is. Each launch inherits whatever the last one left lying about, and every other
// one finds the progress record in its newest file damaged, so that it reads the backup.
TEST_F(SaveMishap, AKillLosesAtMostTheSaveUnderWay) {
    // A save makes eight calls, or six when it keeps no backup.
    constexpr int CALLS_IN_THREE_SAVES = 24;
    relaunch();
    saveCoins(1);
    storage::Disk::finishSyncs();
    saveCoins(2);
    platform::RandomStream random(1);
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE(kill);
        const int begun = saveUntilKilledAt(random.below(CALLS_IN_THREE_SAVES));
        const bool isDamaged = kill % 2 == 1;
        if (isDamaged) {
            damageTheNewestRecord();
        }
        lines.clear();
        relaunch();
        // The backup is the save before the newest, or before the one under way.
        ASSERT_GE(GameData::overallCoins.value(), begun - (isDamaged ? 2 : 1));
        ASSERT_LE(GameData::overallCoins.value(), begun - (isDamaged ? 1 : 0));
        ASSERT_EQ(lines.mention("saveData.amf is damaged (its progress record is damaged); using its backup"),
                  isDamaged);
        ASSERT_FALSE(lines.mention("starting"));
    }
}

TEST_F(SaveMishap, AFileCutAnywhereIsReportedAndGivesWayToItsBackup) {
    const auto [whole, backup] = playedSave();

    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        for (const bool hasBackup : {true, false}) {
            storage::Disk::finishSyncs();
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

// Files as damage or another program may leave them: the newest good copy wins, and a damaged one never becomes the
// backup.
TEST_F(SaveMishap, ForeignAndDamagedFilesGiveWayToTheNewestGoodCopy) {
    const auto [whole, backup] = playedSave();
    const amf::Value slots = (*amf::decode(whole))["saveSlots"];
    const Bytes record = *slots.items()[0].as<Bytes>();
    const auto withRecord = [](const Bytes& changed) {
        return amf::encode(amf::Object{}.set("saveSlots", amf::Array{{changed}}));
    };
    const auto sealed = [&slots](const std::string& alias) {
        const auto traits = std::make_shared<const amf::Traits>(amf::Traits{alias, {"saveSlots"}, false});
        return amf::encode(amf::Object{traits, {slots}});
    };
    Bytes cut = record;
    cut.resize(record.size() / 2);
    Bytes wrongMarker = record;
    wrongMarker[0] = 0x02;
    constexpr std::uintmax_t HUGE_SIZE = std::uintmax_t{64} << 30U;

    struct Case {
        std::string_view name;
        std::optional<Bytes> file;
        /// What is wrong with it; nothing if it is good.
        std::string_view fault;
        std::uintmax_t size = 0;
    };
    const Case cases[]{
        {"record cut short", withRecord(cut), "its progress record is damaged"},
        {"record of the wrong type", withRecord(wrongMarker), "its progress record is damaged"},
        {"no list", amf::encode(amf::Object{}.set("saved", slots)), "it has no list of save slots"},
        {"misnamed list", amf::encode(amf::Object{}.set("saveslots", slots)), "it has no list of save slots"},
        {"list of the wrong type", amf::encode(amf::Object{}.set("saveSlots", Bytes{1})),
         "its list of save slots is damaged"},
        {"huge", whole, "is damaged", HUGE_SIZE},
        {"missing", std::nullopt, "saveData.amf is missing"},
        {"sealed and typed", sealed("com.example.Save"), {}},
        {"sealed and anonymous", sealed(""), {}},
        {"dates and XML",
         amf::encode(amf::Object{}
                         .set("saveSlots", slots)
                         .set("when", amf::Date{1.7e12})
                         .set("notes", amf::Xml{"<a/>"})
                         .set("page", amf::Xml{"<b/>", true})),
         {}},
    };
    for (const Case& test : cases) {
        for (const bool hasBackup : {true, false}) {
            SCOPED_TRACE(testing::Message() << test.name << (hasBackup ? " with" : " without") << " a backup");
            storage::Disk::finishSyncs(); // the last launch's writes are done before the files are put in their place
            std::filesystem::remove_all(folder.path());
            std::filesystem::create_directories(folder.path());
            if (test.file) {
                folder.write("saveData.amf", platform::asText(*test.file));
                if (test.size > 0) {
                    std::filesystem::resize_file(folder.path() / "saveData.amf", test.size);
                }
            }
            if (hasBackup) {
                folder.write("saveData.amf.bak", platform::asText(backup));
            }
            lines.clear();
            relaunch();

            const bool isGood = test.fault.empty();
            EXPECT_EQ(GameData::overallCoins.value(), isGood ? 72 : hasBackup ? 71 : GameData::startingCoins);
            const bool isFirstRun = !test.file && !hasBackup;
            EXPECT_EQ(!isGood && lines.mention(test.fault), !isGood && !isFirstRun) << "one line says what was wrong";
            EXPECT_EQ(lines.count("[LocalStore.open]"), isGood || isFirstRun ? 0U : 1U);
            EXPECT_EQ(storage::exists(folder.path() / "saveData.amf.damaged"), !isGood && test.file.has_value());

            saveCoins(80);
            storage::Disk::finishSyncs();
            if (!isGood && hasBackup) {
                EXPECT_EQ(*storage::readFile(folder.path() / "saveData.amf.bak"), backup) << "the good backup stays";
            }
            if (!isGood && !hasBackup && test.file) {
                // The fresh start's own save may have become the backup by now, but never the damaged file.
                const std::filesystem::path backupFile = folder.path() / "saveData.amf.bak";
                const Result<Bytes> kept = storage::readFile(backupFile, storage::Record::MAX_SIZE);
                EXPECT_TRUE(!storage::exists(backupFile) || (kept && *kept != *test.file))
                    << "a damaged file never becomes the backup";
            }
            relaunch();
            EXPECT_EQ(GameData::overallCoins.value(), 80);
        }
    }
}

TEST_F(SaveMishap, TheDriverKeepsOffAFolderInUse) {
    const std::optional<storage::FolderLock> lock = storage::FolderLock::take(folder.path());
    ASSERT_TRUE(lock);
    try {
        const Driver driver({.width = 360, .height = 640, .dataFolder = folder.path()});
        ADD_FAILURE() << "a second game on the folder";
    } catch (const std::runtime_error& refusal) {
        EXPECT_EQ(refusal.what(), "Hurlafossil is already running with its saves in " + folder.path().string());
    }
    EXPECT_FALSE(storage::exists(folder.path() / "saveData.amf")) << "nothing was written";
}

TEST_F(SaveMishap, TheGamePlaysWithAFolderThatCannotBeWritten) {
    // Permissions would not stop a test that runs as root.
    folder.write("file", "");
    Driver driver({.width = 360, .height = 640, .dataFolder = folder.path() / "file/saves", .progress = "early"});
    const auto isTold = [] {
        return stateIs("notice", "Progress cannot be saved. A file stands where the folder should be.");
    };
    EXPECT_TRUE(driver.tickUntil(isTold, 600)) << "the player is told, and plays on";
    const long toldAt = platform::Clock::ticks();
    EXPECT_TRUE(driver.tickUntil([&] { return !isTold(); }, 600));

    // A player who missed the notice, under the page that says it is signing in, is told again at a later failure,
    // though not more than once a minute.
    GameData::overallCoins = 11;
    GameData::save();
    EXPECT_FALSE(driver.tickUntil(isTold, 60 * platform::TICKS_PER_SECOND - 30 - (platform::Clock::ticks() - toldAt)));
    EXPECT_TRUE(driver.tickUntil(isTold, 60));
    play(driver);
    EXPECT_EQ(GameData::gamesFinished.value(), 4);
    storage::Disk::finishSyncs();
    EXPECT_EQ(lines.count("Not saved: cannot create"), 1U) << "once, not at every save";
}

TEST_F(SaveMishap, TheGamePlaysOnAFullDiskAndKeepsTheOldSave) {
    Driver driver({.width = 360, .height = 640, .dataFolder = folder.path(), .progress = "early"});
    storage::Disk::finishSyncs();
    const Bytes before = *storage::readFile(folder.path() / "saveData.amf");
    Disk::setFaultSource([] { return ENOSPC; });
    play(driver);
    EXPECT_EQ(GameData::gamesFinished.value(), 4);
    storage::Disk::finishSyncs();
    EXPECT_EQ(lines.count("No space left on device"), 1U);
    EXPECT_EQ(Disk::state(folder.path() / "saveData.amf").trouble, storage::WriteTrouble::DiskFull);
    Disk::setFaultSource({});
    EXPECT_EQ(*storage::readFile(folder.path() / "saveData.amf"), before);
}

} // namespace
} // namespace drive
