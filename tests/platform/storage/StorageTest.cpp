#include "platform/storage/Address.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/FolderLock.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <future>
#include <thread>

namespace platform::storage {
namespace {

class Store : public testing::Test {
protected:
    void TearDown() override {
        Disk::setFaultSource({});
        Disk::forgetTrouble();
    }

    /// Stores a record in a new run, and waits for the disk.
    bool store(int number) const {
        Record record(file);
        record.set("n", number);
        return static_cast<bool>(record.flush()->outcome());
    }

    [[nodiscard]] std::optional<int> stored(const std::string& suffix = {}) const {
        return Record(file.string() + suffix).get("n").integer();
    }

    test::TempFolder folder;
    test::CapturedLines lines;
    Path file = folder.path() / "new/game.amf";
};

TEST_F(Store, KeepsOneObjectAndThePreviousFile) {
    ASSERT_TRUE(store(1) && store(2) && store(2));
    EXPECT_EQ(*readFile(file), (Bytes{0x0A, 0x0B, 0x01, 0x03, 'n', 0x04, 2, 0x01}));
    EXPECT_EQ(stored(".bak"), 1) << "unchanged bytes must not be written again";
    EXPECT_THAT(listFiles(folder.path()), testing::ElementsAre("new/game.amf", "new/game.amf.bak"));
}

TEST_F(Store, FallsBackOnTheBackupAndLosesNeitherFile) {
    ASSERT_TRUE(store(1) && store(2));
    folder.write("new/game.amf", "junk");
    EXPECT_EQ(stored(), 1);
    ASSERT_TRUE(store(3));
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(stored(".bak"), 1);
    EXPECT_EQ(*readFile(file.string() + ".damaged"), toBytes("junk"));
}

// A write makes these calls in turn: open, write and sync the new content beside the file; link the file to the
// backup's side and rename that into place; rename the new content into place; open and sync the folder.
TEST_F(Store, SurvivesAFailureAtEverySystemCall) {
    struct Case {
        int failing;
        bool staysBroken;
        bool isSaved;
        /// What the backup holds afterwards: 0 as before, or 1 as the file did.
        int backup;
        bool isBackupMissed;
    };
    const Case cases[]{
        {1, false, false, 0, false}, {2, false, false, 0, false},
        {3, false, false, 0, false},                             // unsynced content never takes the file's name
        {4, false, true, 1, false},                              // a file system without links has the file copied
        {5, false, true, 0, true},                               // a backup that cannot be kept does not stop the write
        {6, false, false, 1, false}, {7, false, true, 1, false}, // the folder's sync only makes the new name lasting
        {8, false, true, 1, false},  {4, true, false, 0, true},
        {5, true, false, 0, true},   {6, true, false, 1, false},
        {7, true, true, 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "call " << test.failing << (test.staysBroken ? " and after" : ""));
        ASSERT_TRUE(store(0) && store(1));
        Record record(file);
        record.set("n", 2);
        int calls = 0;
        lines.clear();
        Disk::forgetTrouble();
        Disk::setFaultSource(
            [&] { return ++calls == test.failing || (test.staysBroken && calls > test.failing) ? EIO : 0; });
        const bool flushed = static_cast<bool>(record.flush()->outcome());
        Disk::setFaultSource({});

        EXPECT_EQ(flushed, test.isSaved);
        EXPECT_EQ(lines.mention("Not saved"), !flushed);
        EXPECT_EQ(lines.mention("No backup"), test.isBackupMissed);
        EXPECT_EQ(Disk::trouble().has_value(), !flushed);
        EXPECT_EQ(stored(), flushed ? 2 : 1) << "the file holds the old content or the new, never a mixture";
        EXPECT_EQ(lines.mention("Not on the disk yet"), test.isSaved && test.failing >= 7);
        EXPECT_EQ(stored(".bak"), test.backup);
        EXPECT_FALSE(lines.mention("damaged"));
        EXPECT_EQ(listFiles(folder.path()).size(), 2U) << "nothing is left lying about";

        EXPECT_TRUE(record.flush()->outcome()) << "a failed write is tried again";
        EXPECT_EQ(stored(), 2);
        EXPECT_FALSE(Disk::trouble()) << "a success clears the trouble";
    }
}

// A slow disk holds up only the thread that writes, and content that a newer one overtakes is never written.
TEST_F(Store, LeavesTheWaitForTheDiskToAThreadOfItsOwn) {
    ASSERT_TRUE(store(1));
    const std::thread::id caller = std::this_thread::get_id();
    std::promise<void> disk;
    const std::shared_future<void> diskIsDone = disk.get_future().share();
    std::atomic<bool> writing = false;
    std::atomic<int> opened = 0;
    Disk::setFaultSource([&, diskIsDone] {
        EXPECT_NE(std::this_thread::get_id(), caller) << "the caller makes no system call";
        writing = true;
        diskIsDone.wait();
        ++opened;
        return 0;
    });

    Record record(file);
    record.set("n", 2);
    const std::shared_ptr<const Disk::Write> second = record.flush();
    while (!writing) {
        std::this_thread::yield();
    }
    record.set("n", 3);
    const std::shared_ptr<const Disk::Write> third = record.flush();
    record.set("n", 4);
    const std::shared_ptr<const Disk::Write> fourth = record.flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(second->isDone() || third->isDone() || fourth->isDone()) << "no flush waits for the disk";

    disk.set_value();
    EXPECT_TRUE(fourth->outcome());
    EXPECT_TRUE(second->isDone() && third->isDone() && third->outcome());
    EXPECT_EQ(opened, 16) << "two writes of eight calls: the third content was overtaken";
    Disk::setFaultSource({});
    EXPECT_EQ(stored(), 4);
    EXPECT_EQ(stored(".bak"), 2);
}

TEST_F(Store, TellsEachKindOfTroubleOnceUntilASuccess) {
    struct Case {
        int error;
        WriteTrouble trouble;
        std::string_view told;
    };
    const Case cases[]{
        {ENOSPC, WriteTrouble::DiskFull, "The disk is full"},
        {EROFS, WriteTrouble::FolderReadOnly, "The folder cannot be written"},
        {EACCES, WriteTrouble::FolderReadOnly, "The folder cannot be written"},
        {ENOTDIR, WriteTrouble::FolderBlocked, "A file stands where the folder should be"},
        {EIO, WriteTrouble::DiskFailed, "The disk reports an error"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.told);
        Disk::forgetTrouble();
        lines.clear();
        Record record(file);
        Disk::setFaultSource([&] { return test.error; });
        for (int attempt = 0; attempt < 3; ++attempt) {
            record.set("n", attempt);
            EXPECT_FALSE(record.flush()->outcome());
        }
        Disk::setFaultSource({});
        EXPECT_EQ(Disk::trouble(), test.trouble);
        EXPECT_EQ(describe(test.trouble), test.told);
        EXPECT_EQ(lines.count("Not saved"), 1U) << "one line for each kind, not one for each flush";

        EXPECT_TRUE(record.flush()->outcome());
        EXPECT_FALSE(Disk::trouble());
    }
}

TEST_F(Store, ReadsTheNewestGoodCopyAndKeepsTheDamagedOne) {
    ASSERT_TRUE(store(1) && store(2));
    const RecordCheck belowTwo = [](const amf::Object& properties) -> std::optional<std::string> {
        return properties["n"].integer() < 2 ? std::nullopt : std::optional<std::string>("too high");
    };
    lines.clear();
    EXPECT_EQ(Record(file, belowTwo).get("n").integer(), 1);
    EXPECT_TRUE(lines.mention("game.amf is damaged (too high); using its backup"));
    EXPECT_EQ(stored(".damaged"), 2);

    // A record larger than any can be is not read into memory.
    std::filesystem::resize_file(file, std::uintmax_t{64} << 30U);
    lines.clear();
    EXPECT_EQ(stored(), 1);
    EXPECT_TRUE(lines.mention("is damaged"));

    std::filesystem::remove(file);
    lines.clear();
    EXPECT_EQ(stored(), 1) << "a missing file gives way to its backup";
    EXPECT_TRUE(lines.mention("game.amf is missing"));
}

TEST_F(Store, NeverMakesADamagedFileTheBackup) {
    ASSERT_TRUE(store(1) && store(2));
    folder.write("new/game.amf", "junk");
    Record record(file);
    EXPECT_EQ(record.get("n").integer(), 1);
    record.set("n", 3);
    ASSERT_TRUE(record.flush()->outcome());
    EXPECT_EQ(stored(".bak"), 1) << "the good backup stays";
    record.set("n", 4);
    ASSERT_TRUE(record.flush()->outcome());
    EXPECT_EQ(stored(".bak"), 3) << "what was written since is worth a backup";

    folder.write("new/game.amf", "junk");
    folder.write("new/game.amf.bak", "junk too");
    lines.clear();
    Record fresh(file);
    EXPECT_TRUE(lines.mention("and so is its backup"));
    EXPECT_TRUE(lines.mention("starting empty"));
    fresh.set("n", 5);
    ASSERT_TRUE(fresh.flush()->outcome());
    EXPECT_EQ(platform::asText(*readFile(file.string() + ".bak")), "junk too")
        << "a fresh start does not take the place of a backup that a person may still mend";
    EXPECT_EQ(platform::asText(*readFile(file.string() + ".bak.damaged")), "junk too");
}

TEST_F(Store, KeepsTheRecordsOfAWipe) {
    LocalStore::setFolder(folder.path());
    LocalStore::open("saveData").set("n", 7);
    LocalStore::open("saveData").flush();
    LocalStore::keepWipedCopies();
    LocalStore::open("saveData").set("n", 0);
    LocalStore::open("saveData").flush();
    LocalStore::setFolder(folder.path());
    EXPECT_EQ(Record(folder.path() / "saveData.amf.wiped").get("n").integer(), 7);
    EXPECT_EQ(LocalStore::open("saveData").get("n").integer(), 0) << "the game never reads a wipe's copy";
}

/// Whether a process of its own can take the folder's lock.
bool isFreeForAnotherProcess(const Path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(FolderLock::take(folder) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLock, KeepsOneProcessAFolderAndDiesWithIt) {
    const test::TempFolder folder;
    const Path saves = folder.path() / "saves";
    std::optional<FolderLock> lock = FolderLock::take(saves);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(isFreeForAnotherProcess(saves));
    EXPECT_TRUE(isFreeForAnotherProcess(folder.path())) << "only that folder";
    lock.reset();
    EXPECT_TRUE(isFreeForAnotherProcess(saves));

    // A holder that is killed leaves no stale lock.
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const std::optional<FolderLock> held = FolderLock::take(saves);
        const char taken = held ? 'y' : 'n';
        std::ignore = write(ends[1], &taken, 1);
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ends[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    EXPECT_FALSE(FolderLock::take(saves));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(ends[0]);
    close(ends[1]);
    EXPECT_TRUE(FolderLock::take(saves));
}

TEST(Address, EscapesAPathAndFindsItsFileAgain) {
    setApplicationFolder("/opt/game");
    const std::pair<std::string, std::string> cases[]{
        {"a@*_+-./mega dig%.mp3", "a@*_+-./mega%20dig%25.mp3"},
        {"caf\u00E9 \u20AC", "caf%E9%20%u20AC"},
        {"\U0001F995", "%uD83E%uDD95"},
    };
    for (const auto& [path, escaped] : cases) {
        EXPECT_EQ(escapePath(path), escaped);
        EXPECT_EQ(resolveAddress("app:/" + escaped), "/opt/game/" + path);
    }
    EXPECT_EQ(resolveAddress("/tmp/a%20b"), "/tmp/a%20b");
}

} // namespace
} // namespace platform::storage
