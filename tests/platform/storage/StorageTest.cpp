#include "platform/storage/Address.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>

#include <cerrno>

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
    for (const bool staysBroken : {false, true}) {
        for (int failing = 1, calls = failing; calls >= failing - 1; ++failing) {
            SCOPED_TRACE(failing);
            ASSERT_TRUE(store(0) && store(1));
            Record record(file);
            record.set("n", 2);
            calls = 0;
            lines.lines.clear();
            Disk::setFaultSource([&] { return ++calls == failing || (staysBroken && calls > failing) ? EIO : 0; });
            const bool flushed = record.flush();
            Disk::setFaultSource({});

            failedFlushes += flushed ? 0 : 1;
            EXPECT_EQ(lines.mention("Not saved"), !flushed);
            EXPECT_THAT(stored(), testing::AnyOf(2, flushed ? 2 : 1));
            EXPECT_FALSE(lines.mention("damaged"));
            EXPECT_EQ(listFiles(folder.path()).size(), 2U);
            EXPECT_TRUE(record.flush());
            EXPECT_EQ(stored(), 2);
        }
    }
    EXPECT_GE(failedFlushes, 12);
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
