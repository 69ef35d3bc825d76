/*
 * Checks how records reach the disk and come back, with real files in a temporary folder and with
 * system calls that fail or stall on demand. A Record takes changes in memory, flush hands its
 * content to a writing thread, and outcome waits for the result; a new Record on the same file
 * then shows what a later run would read. The fault source and the remembered troubles belong to
 * Disk as a whole, and the open records to LocalStore, so tests have to set or clear them before
 * they rely on them. The later tests cover the choice of the save folder, the lock that keeps a
 * second process out of it, and the escaping of addresses.
 */
#include "platform/core/Environment.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/FolderLock.hpp"
#include "platform/storage/LocalStore.hpp"
#include "platform/storage/WriteQueue.hpp"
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
    // Both outlive a test. A fault source left in place would fail the next test's writes, and
    // might refer to local variables that are gone.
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

    // This reads as the game does, backup included: if the file itself is damaged or missing, the
    // number is the backup's. A test that cares about the file's own bytes uses readFile instead.
    [[nodiscard]] std::optional<int> stored(const std::string& suffix = {}) const {
        return Record(file.string() + suffix).get("n").integer();
    }

    test::TempFolder folder;
    test::CapturedLines lines;
    // The folder "new" does not exist yet, so the first write has to create it. This member is
    // built from folder and must stay declared after it.
    Path file = folder.path() / "new/game.amf";
};

TEST_F(Store, KeepsOneObjectAndThePreviousFile) {
    // The second store moves 1 to the backup. The third has the same bytes as the file; if it were
    // written, the backup would become 2 and the older state would be lost.
    ASSERT_TRUE(store(1) && store(2) && store(2));
    EXPECT_EQ(*readFile(file), (Bytes{0x0A, 0x0B, 0x01, 0x03, 'n', 0x04, 2, 0x01}));
    EXPECT_EQ(stored(".bak"), 1) << "unchanged bytes must not be written again";
    EXPECT_THAT(listFiles(folder.path()), testing::ElementsAre("new/game.amf", "new/game.amf.bak"));
}

TEST_F(Store, FallsBackOnTheBackupAndLosesNeitherFile) {
    ASSERT_TRUE(store(1) && store(2));
    folder.write("new/game.amf", "junk");
    EXPECT_EQ(stored(), 1);
    // The file is junk and the backup holds 1. The write must put the junk aside as ".damaged" and
    // leave the backup alone, since moving the junk there would destroy the last good copy.
    ASSERT_TRUE(store(3));
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(stored(".bak"), 1);
    EXPECT_EQ(*readFile(file.string() + ".damaged"), toBytes("junk"));
}

// A write makes these calls in turn: open, write and sync the new content beside the file; link the file to the
// backup's side and rename that into place; rename the new content into place; open and sync the folder.
TEST_F(Store, SurvivesAFailureAtEverySystemCall) {
    // One way for a write to go wrong: the number of the call that fails, counted from 1, whether
    // all later calls fail too, and what must be true afterwards.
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
        // Whatever the case before left behind, two stores bring back the same start: the file
        // holds 1 and its backup 0.
        ASSERT_TRUE(store(0) && store(1));
        Disk::forgetTrouble();
        // The record reads its file here, before the faults begin, so that only the calls of the
        // write are counted and failed.
        Record record(file);
        record.set("n", 2);
        int calls = 0;
        lines.clear();
        // The source is asked before each system call: 0 lets the call go ahead, and an error
        // number makes it fail with that error. With failing 4 and staysBroken, calls 1 to 3
        // succeed and every later one fails, so neither the link nor the copy in its place can be
        // made.
        Disk::setFaultSource(
            [&] { return ++calls == test.failing || (test.staysBroken && calls > test.failing) ? EIO : 0; });
        const bool flushed = static_cast<bool>(record.flush()->outcome());
        Disk::setFaultSource({});

        EXPECT_EQ(flushed, test.isSaved);
        EXPECT_EQ(lines.mention("Not saved"), !flushed);
        EXPECT_EQ(lines.mention("No backup"), test.isBackupMissed);
        EXPECT_EQ(Disk::state(file).trouble.has_value(), !flushed);
        // The rename of the new content, call 6, decides. A failure up to there leaves 1 in the
        // file, or for calls 4 and 5 alone costs at most the backup; from call 7 on, the file
        // already holds 2.
        EXPECT_EQ(stored(), flushed ? 2 : 1) << "the file holds the old content or the new, never a mixture";
        // Calls 7 and 8 open and sync the folder. If they fail, the content is in place but its
        // name may not outlast a power cut, which is told without failing the write.
        EXPECT_EQ(lines.mention("Not on the disk yet"), test.isSaved && test.failing >= 7);
        EXPECT_EQ(stored(".bak"), test.backup);
        EXPECT_FALSE(lines.mention("damaged"));
        // The file and its backup are the two; the temporary file beside them must be gone even
        // when the write failed halfway.
        EXPECT_EQ(listFiles(folder.path()).size(), 2U) << "nothing is left lying about";

        EXPECT_TRUE(record.flush()->outcome()) << "a failed write is tried again";
        EXPECT_EQ(stored(), 2);
        EXPECT_FALSE(Disk::state(file).trouble) << "a success clears the trouble";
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
    // This runs on the writing thread. The first call blocks until the test sets the promise;
    // after that calls pass at once. Despite its name, opened counts every system call, not only
    // those that open a file.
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
    // The write of 2 has to be under way before 3 and 4 are flushed. Otherwise 2 could be
    // overtaken as well, and there would be 8 calls instead of 16.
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
    // The third content never reached the disk, yet its flush counts as done and successful,
    // because the newer content that replaced it was written.
    EXPECT_TRUE(second->isDone() && third->isDone() && third->outcome());
    EXPECT_EQ(opened, 16) << "two writes of eight calls: the third content was overtaken";
    Disk::setFaultSource({});
    EXPECT_EQ(stored(), 4);
    // The backup goes from 2 to the file's 4 without a step at 3, which shows again that 3 was not
    // written.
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
        {EROFS, WriteTrouble::DiskReadOnly, "The disk is read-only"},
        {EACCES, WriteTrouble::FolderReadOnly, "The folder cannot be written"},
        {ENOTDIR, WriteTrouble::FolderBlocked, "A file stands where the folder should be"},
        {EISDIR, WriteTrouble::FileBlocked, "A folder stands where the save should be"},
        {ENOENT, WriteTrouble::FolderMissing, "The folder is gone"},
        {EIO, WriteTrouble::DiskFailed, "The disk reports an error"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.told);
        Disk::forgetTrouble();
        lines.clear();
        Record record(file);
        Disk::setFaultSource([&] { return test.error; });
        // Each attempt changes the content and fails with the same error, so the failures add up
        // to 3 while the log gets a single line.
        for (int attempt = 0; attempt < 3; ++attempt) {
            record.set("n", attempt);
            EXPECT_FALSE(record.flush()->outcome());
        }
        Disk::setFaultSource({});
        EXPECT_EQ(Disk::state(file).trouble, test.trouble);
        EXPECT_EQ(Disk::state(file).failures, 3U);
        EXPECT_EQ(describe(test.trouble), test.told);
        EXPECT_EQ(lines.count("Not saved"), 1U) << "one line for each kind, not one for each flush";

        // Nothing was set since the last failure; the flush still writes, because the failed
        // content is not taken as saved.
        EXPECT_TRUE(record.flush()->outcome());
        EXPECT_FALSE(Disk::state(file).trouble);
    }
}

TEST_F(Store, ReadsTheNewestGoodCopyAndKeepsTheDamagedOne) {
    ASSERT_TRUE(store(1) && store(2));
    // A check returns nothing for a record it accepts and the reason for one it refuses. The file
    // holds 2 and is refused although its bytes are well formed, so the record falls back on the
    // backup's 1.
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
    // The file was junk when this record was read, so the first write may not turn it into the
    // backup. After that write the file holds 3, and the next one makes that the backup.
    EXPECT_EQ(stored(".bak"), 1) << "the good backup stays";
    record.set("n", 4);
    ASSERT_TRUE(record.flush()->outcome());
    EXPECT_EQ(stored(".bak"), 3) << "what was written since is worth a backup";

    folder.write("new/game.amf", "junk");
    folder.write("new/game.amf.bak", "junk too");
    lines.clear();
    // Neither copy can be read now, so the record starts without properties, and the first write
    // keeps both unreadable files.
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
    // The flush above was not waited for, yet the wiped copy must hold its 7: the copy has to be
    // taken after the pending write and before the 0 that follows.
    LocalStore::keepWipedCopies();
    LocalStore::open("saveData").set("n", 0);
    LocalStore::open("saveData").flush();
    LocalStore::setFolder(folder.path());
    EXPECT_EQ(Record(folder.path() / "saveData.amf.wiped").get("n").integer(), 7);
    EXPECT_EQ(LocalStore::open("saveData").get("n").integer(), 0) << "the game never reads a wipe's copy";
}

TEST_F(Store, MakesABackupOnlyOfWhatItReadOrWrote) {
    ASSERT_TRUE(store(1) && store(2));
    // The record has to be built before the file is replaced, so that it knows the content 2 and
    // can tell that the 9 is not its own.
    Record record(file);
    // Another program puts a record of its own in place during play: good to read, but never this game's.
    ASSERT_TRUE(writeFile(file, Bytes{0x0A, 0x0B, 0x01, 0x03, 'n', 0x04, 9, 0x01}));
    record.set("n", 3);
    ASSERT_TRUE(record.flush()->outcome());
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(stored(".bak"), 1) << "the good backup stays";
    EXPECT_EQ(stored(".damaged"), 9) << "what stood there is kept for a person to look into";
    EXPECT_TRUE(lines.mention("holds what this game did not write"));

    record.set("n", 4);
    ASSERT_TRUE(record.flush()->outcome());
    EXPECT_EQ(stored(".bak"), 3) << "what this run wrote is worth a backup";
}

TEST_F(Store, WritesThroughALinkToItsTarget) {
    const Path target = folder.path() / "elsewhere/kept.amf";
    ASSERT_TRUE(createFolder(target.parent_path()));
    ASSERT_TRUE(createFolder(file.parent_path()));
    // The link is relative to the folder "new" in which it stands. Renaming new content onto the
    // link itself would replace it with a plain file and leave the target old.
    std::filesystem::create_symlink("../elsewhere/kept.amf", file);
    ASSERT_TRUE(store(1) && store(2));
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link stays a link";
    EXPECT_EQ(Record(target).get("n").integer(), 2);
    // The backup lies beside the link, under the link's name, and not beside the target, whose
    // folder keeps its one file.
    EXPECT_EQ(stored(".bak"), 1);
    EXPECT_THAT(listFiles(folder.path() / "elsewhere"), testing::ElementsAre("kept.amf"));
}

// What a writer raises fails that write alone, and the next one is served.
TEST_F(Store, AWriterThatThrowsFailsItsWriteAndGoesOn) {
    Record record(file);
    record.set("n", 1);
    // The exception rises on the writing thread, where an uncaught one would end the whole
    // process. It must come back as the outcome of this write instead.
    Disk::setFaultSource([]() -> int { throw std::bad_alloc(); });
    const Result<> thrown = record.flush()->outcome();
    Disk::setFaultSource({});
    ASSERT_FALSE(thrown);
    EXPECT_EQ(Disk::state(file).trouble, WriteTrouble::OutOfMemory);
    EXPECT_TRUE(record.flush()->outcome());
    EXPECT_EQ(stored(), 1);

    // One writer throws an exception with a message, which ends up in the error, and one throws a
    // bare int, which has none to add.
    const std::pair<std::function<Result<>(const Bytes&)>, std::string_view> writers[]{
        {[](const Bytes&) -> Result<> { throw std::runtime_error("broken"); }, "the write failed: broken"},
        {[](const Bytes&) -> Result<> { throw 7; }, "the write failed"},
    };
    for (const auto& [writer, told] : writers) {
        int calls = 0;
        // Only the first call reaches the writer that throws; later ones succeed. The counter is
        // declared before the queue, so it is still there for as long as the queue can call this.
        WriteQueue queue(
            [&, writer = writer](const Bytes& content) { return ++calls == 1 ? writer(content) : Result<>{}; });
        const std::shared_ptr<const PendingWrite> first = queue.push(toBytes("a"));
        ASSERT_FALSE(first->outcome());
        EXPECT_EQ(first->outcome().error().message, told);
        EXPECT_TRUE(queue.push(toBytes("b"))->outcome()) << "the queue serves the next write";
    }
}

TEST_F(Store, TriesAFailedWriteOnceMoreAtTheEnd) {
    LocalStore::setFolder(folder.path());
    Record& record = LocalStore::open("saveData");
    // The order of the rounds matters. The first saves 1 at the second try; the second cannot save
    // 2, so the file must still hold 1, and the same check serves both.
    for (const bool diskRecovers : {true, false}) {
        SCOPED_TRACE(diskRecovers ? "space was freed" : "the disk is still full");
        record.set("n", diskRecovers ? 1 : 2);
        Disk::setFaultSource([] { return ENOSPC; });
        EXPECT_FALSE(record.flush()->outcome());
        if (diskRecovers) {
            Disk::setFaultSource({});
        }
        // keepAtEnd tries the failed write again and returns the records that still could not be
        // saved, each with its name and trouble.
        const std::vector<Unsaved> unsaved = LocalStore::keepAtEnd();
        Disk::setFaultSource({});
        EXPECT_EQ(Record(folder.path() / "saveData.amf").get("n").integer(), 1);
        if (diskRecovers) {
            EXPECT_TRUE(unsaved.empty());
        } else {
            ASSERT_EQ(unsaved.size(), 1U);
            EXPECT_EQ(unsaved[0].name, "saveData");
            EXPECT_EQ(unsaved[0].trouble, WriteTrouble::DiskFull);
        }
    }
}

TEST_F(Store, KeepsTheTroubleOfEachRecordApart) {
    LocalStore::setFolder(folder.path());
    Record& progress = LocalStore::open("saveData");
    Record& scores = LocalStore::open("gamesService");
    progress.set("n", 1);
    Disk::setFaultSource([] { return ENOSPC; });
    // The trouble is kept for each file. If it were one for the whole disk, the success of the
    // second record would hide that the first is still unsaved.
    EXPECT_FALSE(progress.flush()->outcome());
    Disk::setFaultSource({});
    scores.set("n", 1);
    EXPECT_TRUE(scores.flush()->outcome());
    EXPECT_EQ(LocalStore::state("saveData").trouble, WriteTrouble::DiskFull) << "another record's success is not ours";
    EXPECT_FALSE(LocalStore::state("gamesService").trouble);
}

TEST_F(Store, AWipeKeepsTheCopyThatHeldMoreProgress) {
    // The order answers whether the copy kept earlier is worth more than the record now. It only
    // says so for "saveData" with a higher number; for other names it returns false and the copy
    // is replaced.
    const ProgressOrder byNumber = [](const std::string& name, const amf::Object& kept, const amf::Object& now) {
        return name == "saveData" && kept["n"].integer() > now["n"].integer();
    };
    // One run that reaches some progress and is then wiped. An ASSERT in here leaves only this
    // lambda, which therefore has to return nothing.
    const auto wipe = [&](int progress) {
        LocalStore::setFolder(folder.path());
        LocalStore::open("saveData").set("n", progress);
        LocalStore::open("analytics").set("n", progress);
        ASSERT_TRUE(LocalStore::open("saveData").flush()->outcome());
        ASSERT_TRUE(LocalStore::open("analytics").flush()->outcome());
        LocalStore::keepWipedCopies(byNumber);
    };
    const auto kept = [&](const std::string& name) {
        return Record(folder.path() / (name + ".amf.wiped")).get("n").integer();
    };
    // The first wipe keeps 50. The second compares 50 with 0 and leaves the copy alone, and the
    // third compares 50 with 60 and replaces it.
    wipe(50);
    wipe(0);
    EXPECT_EQ(kept("saveData"), 50) << "a second wipe of a fresh start keeps the real progress";
    EXPECT_EQ(kept("analytics"), 0) << "a record the order does not know is kept anew";
    wipe(60);
    EXPECT_EQ(kept("saveData"), 60);
}

TEST(LocalStore, PlaysWithoutSavingWhereThereIsNoHome) {
    const test::CapturedLines lines;
    // Without a folder the record has no file. It can still be changed in memory, but each flush
    // fails, and the end of the game reports it as unsaved.
    LocalStore::setFolder({});
    Record& record = LocalStore::open("saveData");
    EXPECT_TRUE(record.file().empty());
    record.set("n", 1);
    EXPECT_FALSE(record.flush()->outcome());
    EXPECT_EQ(LocalStore::state("saveData").trouble, WriteTrouble::NoFolder);
    EXPECT_EQ(describe(WriteTrouble::NoFolder), "There is no home folder to save in");
    EXPECT_EQ(LocalStore::keepAtEnd().size(), 1U);
}

TEST(LocalStore, FindsAHomeFolderOrNone) {
    const auto setVariable = [](const char* name, const char* value) {
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    };
    // The variables belong to the whole process, so their values are put back at the end. An empty
    // value is put back as an unset one.
    const std::string xdg = environmentValue("XDG_DATA_HOME");
    const std::string home = environmentValue("HOME");
    struct Case {
        const char* dataHome;
        const char* home;
        std::optional<Path> folder;
    };
    // XDG_DATA_HOME is used only if it is an absolute path; a relative one is passed over as if
    // unset, and the folder is then looked for below HOME.
    const Case cases[]{
        {"/data", "/home/a", Path("/data/hurlafossil")},
        {"relative", "/home/a", Path("/home/a/.local/share/hurlafossil")},
        {nullptr, "/home/a", Path("/home/a/.local/share/hurlafossil")},
        {nullptr, "relative", std::nullopt}, // the account's own home, if it has one, and never one below here
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << (test.dataHome ? test.dataHome : "-") << " "
                                        << (test.home ? test.home : "-"));
        setVariable("XDG_DATA_HOME", test.dataHome);
        setVariable("HOME", test.home);
        const Path folder = LocalStore::defaultFolder();
        if (test.folder) {
            EXPECT_EQ(folder, *test.folder);
        } else {
            // With no usable variable the answer depends on the account that runs the test, so
            // only its form is checked: none, or an absolute path.
            EXPECT_TRUE(folder.empty() || folder.is_absolute()) << folder;
        }
    }
    setVariable("XDG_DATA_HOME", xdg.empty() ? nullptr : xdg.c_str());
    setVariable("HOME", home.empty() ? nullptr : home.c_str());
}

/// Whether a process of its own can take the folder's lock.
bool isFreeForAnotherProcess(const Path& folder) {
    // The lock is tried in a child, since the question is whether another process gets it. The
    // child leaves with _exit, which runs neither destructors nor exit handlers, so it does not
    // clean up what belongs to the parent, such as the temporary folder. A child that dies from a
    // signal counts as not having got the lock.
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
        // The child writes its byte only after it has tried the lock, and the parent reads it
        // before it tries in turn, so the two cannot race. The child then sleeps until it is
        // killed.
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
    // SIGKILL runs no code in the holder, so the lock can only go with the process itself. The
    // parent waits for its end before it tries again.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(ends[0]);
    close(ends[1]);
    EXPECT_TRUE(FolderLock::take(saves));
}

// A copy that ends while its last save is still on the way holds the folder until the disk has it.
TEST(FolderLock, IsLetGoOnlyOnceTheLastWriteIsOnTheDisk) {
    const test::TempFolder folder;
    const Path file = folder.path() / "saveData.amf";
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        std::optional<FolderLock> lock = FolderLock::take(folder.path());
        Disk::setFaultSource([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(40)); // a slow disk
            return 0;
        });
        Record record(file);
        record.set("n", 2);
        // The flush is not waited for, so the write is still under way when the byte goes out. The
        // reset that follows must wait for it: _exit ends the writing thread, and an unfinished
        // save would be lost.
        record.flush();
        std::ignore = write(ends[1], "w", 1);
        lock.reset(); // the end of the game
        _exit(0);
    }
    char written = 0;
    ASSERT_EQ(read(ends[0], &written, 1), 1);
    std::optional<FolderLock> next;
    // The parent takes the lock as soon as it is free and reads at once. If the lock were let go
    // before the write was done, it would find no 2 here.
    while (!next) {
        next = FolderLock::take(folder.path());
        std::this_thread::yield();
    }
    EXPECT_EQ(Record(file).get("n").integer(), 2) << "the next copy reads the last save";
    waitpid(writer, nullptr, 0);
    close(ends[0]);
    close(ends[1]);
}

// Root passes every permission, so the player who cannot write the lock file is played by a process of nobody's.
TEST(FolderLock, LocksWithALockFileThatCannotBeWritten) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs to become another user";
    }
    const test::TempFolder folder;
    // The other user must be able to enter the folder and create files there, so that only the
    // lock file, made by root below, stands in the way.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    std::optional<FolderLock> lock = FolderLock::take(folder.path()); // as another user made it, once
    ASSERT_TRUE(lock);
    // Returns 0 if the other user got the lock, 1 if not, 2 if the child could not change its
    // user, 3 if it got a lock that did not keep a further process out, and -1 if it died from a
    // signal.
    const auto takenByNobody = [&](bool holdIt) {
        const pid_t child = fork();
        if (child == 0) {
            constexpr uid_t NOBODY = 65534;
            // The group has to change first, since a process that has given up root may no longer
            // change it.
            if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) {
                _exit(2);
            }
            const std::optional<FolderLock> taken = FolderLock::take(folder.path());
            if (taken && holdIt) {
                _exit(isFreeForAnotherProcess(folder.path()) ? 3 : 0);
            }
            _exit(taken ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Root still holds the lock here, so the answer must be 1. A 0 would mean that a process that
    // cannot write the file does not notice the holder.
    EXPECT_EQ(takenByNobody(false), 1) << "the lock is seen through a file that cannot be written";
    lock.reset();
    EXPECT_EQ(takenByNobody(true), 0) << "and taken through it";
}

TEST(Address, EscapesAPathAndFindsItsFileAgain) {
    setApplicationFolder("/opt/game");
    // A character below 256 becomes % and two digits, so U+00E9 gives %E9; a higher one becomes %u
    // and four. One beyond 16 bits is written as its UTF-16 pair: U+1F995 less 0x10000 is 0xF995,
    // whose upper ten bits 0x3E give D83E and lower ten 0x195 give DD95.
    const std::pair<std::string, std::string> cases[]{
        {"a@*_+-./mega dig%.mp3", "a@*_+-./mega%20dig%25.mp3"},
        {"caf\u00E9 \u20AC", "caf%E9%20%u20AC"},
        {"\U0001F995", "%uD83E%uDD95"},
    };
    for (const auto& [path, escaped] : cases) {
        EXPECT_EQ(escapePath(path), escaped);
        EXPECT_EQ(resolveAddress("app:/" + escaped), "/opt/game/" + path);
    }
    // Without the "app:/" in front, the address is a path already, and its %20 is left as it
    // stands.
    EXPECT_EQ(resolveAddress("/tmp/a%20b"), "/tmp/a%20b");
}

} // namespace
} // namespace platform::storage
