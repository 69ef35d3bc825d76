#include "platform/storage/Address.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <cerrno>
#include <future>
#include <thread>

namespace platform::storage {
namespace {

class Store : public testing::Test {
protected:
    void TearDown() override { Disk::setFaultSource({}); }

    bool store(int number) const {
        Record record(file);
        record.set("n", number);
        return record.flush();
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

TEST_F(Store, SurvivesAFailureAtEverySystemCall) {
    int failedFlushes = 0;
    int failedSyncs = 0;
    for (const bool staysBroken : {false, true}) {
        for (int failing = 1, calls = failing; calls >= failing - 1; ++failing) {
            SCOPED_TRACE(failing);
            ASSERT_TRUE(store(0) && store(1));
            Record record(file);
            record.set("n", 2);
            calls = 0;
            lines.clear();
            Disk::setFaultSource([&] { return ++calls == failing || (staysBroken && calls > failing) ? EIO : 0; });
            const bool flushed = record.flush();
            Disk::setFaultSource({}); // once the sync is done

            failedFlushes += flushed ? 0 : 1;
            failedSyncs += lines.mention("Not on the disk yet") ? 1 : 0;
            EXPECT_EQ(lines.mention("Not saved"), !flushed);
            EXPECT_THAT(stored(), testing::AnyOf(2, flushed ? 2 : 1));
            EXPECT_FALSE(lines.mention("damaged"));
            EXPECT_EQ(listFiles(folder.path()).size(), 2U);
            EXPECT_TRUE(record.flush());
            EXPECT_EQ(stored(), 2);
        }
    }
    // Of the nine calls, the file's creation, its writing and its renaming fail a flush, and so does a backup that
    // stays broken. The last four are the syncs.
    EXPECT_EQ(failedFlushes, 8);
    EXPECT_EQ(failedSyncs, 8);
}

// A slow disk holds up only the thread that syncs. Until it has synced, the backup keeps the older content.
TEST_F(Store, LeavesTheWaitForTheDiskToAThreadOfItsOwn) {
    ASSERT_TRUE(store(1));
    const std::thread::id caller = std::this_thread::get_id();
    std::promise<void> disk;
    const std::shared_future<void> diskIsDone = disk.get_future().share();
    std::atomic<bool> syncing = false;
    Disk::setFaultSource([&, diskIsDone] {
        if (std::this_thread::get_id() != caller) {
            syncing = true;
            diskIsDone.wait();
        }
        return 0;
    });
    std::atomic<bool> released = false;
    std::jthread slowDisk([&] {
        while (!syncing) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        released = true;
        disk.set_value();
    });

    ASSERT_TRUE(store(2));
    EXPECT_EQ(stored(), 2) << "every reader sees the new content before it is synced";
    EXPECT_EQ(stored(".bak"), 1);
    ASSERT_TRUE(store(3));
    EXPECT_FALSE(released) << "neither a replace nor the one that follows it waits for the sync";
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(stored(".bak"), 1) << "the backup keeps what is on the disk";

    Disk::finishSyncs();
    EXPECT_TRUE(released);
    ASSERT_TRUE(store(4));
    EXPECT_EQ(stored(".bak"), 3) << "once the syncs are done, the next replace keeps the last content";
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
