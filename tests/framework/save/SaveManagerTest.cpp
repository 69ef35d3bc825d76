/*
 * Checks that save slots survive a restart, a failed write and a damaged file. A fresh save method
 * on the same folder stands for a new run, and the stored slots are read when one is first used.
 * Disk work may still be under way after a save, so tests wait for it before they look at the
 * files or replace them.
 */
#include "framework/save/SaveManager.hpp"

#include "framework/save/LocalStoreSaveMethod.hpp"
#include "platform/amf/Writer.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace com::pellbrook::save {
namespace {

// The manager is static, so a new method is what makes it forget the last run's slots and read the
// folder again.
void launch(const std::filesystem::path& folder) {
    storage::LocalStore::setFolder(folder);
    SaveManager::setSaveMethod(std::make_unique<LocalStoreSaveMethod>());
}

TEST(SaveSlots, LastFromOneRunToTheNext) {
    const test::TempFolder folder;
    launch(folder.path());
    EXPECT_FALSE(SaveManager::loadFromSlot(0) || SaveManager::hasSaveData());
    storage::Disk::finishSyncs();
    // A load that finds nothing still leaves a file behind.
    EXPECT_TRUE(storage::exists(folder.path() / "saveData.amf"));
    SaveManager::saveToSlot(Bytes{7}, 1);
    storage::Disk::finishSyncs();
    // Compared byte for byte, since a round trip through the same code would hide a change in the
    // stored form.
    EXPECT_EQ(platform::asText(*storage::readFile(folder.path() / "saveData.amf")),
              "\x0A\x0B\x01\x13saveSlots\x09\x05\x01\x01\x0C\x03\x07\x01");

    launch(folder.path());
    EXPECT_FALSE(SaveManager::hasSaveData()) << "nothing is read before a slot is used";
    EXPECT_EQ(SaveManager::loadFromSlot(1), Bytes{7});
    EXPECT_TRUE(SaveManager::hasSaveData());
    // An index below the range, an empty slot before the used one and an index past the end all
    // count as having no data.
    EXPECT_FALSE(SaveManager::slotHasData(-1) || SaveManager::slotHasData(0) || SaveManager::slotHasData(2));
    SaveManager::saveToSlot(std::nullopt, 1);

    launch(folder.path());
    EXPECT_FALSE(SaveManager::slotHasData(1));
}

TEST(SaveSlots, ReportAFailedFlushAndCatchUpLater) {
    const test::TempFolder folder;
    const test::CapturedLines lines;
    // A plain file where the folder should be makes the write fail.
    folder.write("data", "a file in the folder's way");
    launch(folder.path() / "data");
    SaveManager::saveToSlot(Bytes{7}, 0);
    storage::Disk::finishSyncs();
    EXPECT_TRUE(lines.mention("Not saved"));

    ASSERT_TRUE(storage::removeFile(folder.path() / "data"));
    // The slot stayed in memory when its write failed, so it can be written now; the new launch
    // proves that it reached the folder.
    SaveManager::saveAllSlots();
    launch(folder.path() / "data");
    EXPECT_EQ(SaveManager::loadFromSlot(0), Bytes{7});
}

// The newest copy whose list and slots make sense wins; the reader of the slots says what makes sense.
TEST(SaveSlots, AreReadFromTheBackupWhereTheNewestMakeNoSense) {
    const test::TempFolder folder;
    test::CapturedLines lines;
    launch(folder.path());
    SaveManager::saveToSlot(Bytes{7}, 0);
    storage::Disk::finishSyncs();
    SaveManager::saveToSlot(Bytes{8}, 0);
    storage::Disk::finishSyncs();
    const Bytes good = *storage::readFile(folder.path() / "saveData.amf");

    const std::pair<amf::Object, std::string_view> cases[]{
        {amf::Object{}, "it has no list of save slots"},
        {amf::Object{}.set("saveSlot", amf::Array{{Bytes{9}}}), "it has no list of save slots"},
        {amf::Object{}.set("saveSlots", 9), "its list of save slots is damaged"},
        {amf::Object{}.set("saveSlots", amf::Array{{9}}), "its list of save slots is damaged"},
        {amf::Object{}.set("saveSlots", amf::Array{{Bytes{6}}}), "slot 0 is odd"},
    };
    for (const auto& [stored, fault] : cases) {
        SCOPED_TRACE(fault);
        storage::Disk::finishSyncs(); // the last launch's writes are done before the files are put in their place
        // The backup holds 8, a value found in none of the faulty copies, so loading 8 shows which
        // file was read.
        folder.write("saveData.amf", platform::asText(amf::encode(stored)));
        folder.write("saveData.amf.bak", platform::asText(good));
        lines.clear();
        launch(folder.path());
        // Set before the first load, since the check runs as the file is read. The test for
        // emptiness comes first, as slots[0] needs an element.
        SaveManager::saveMethod().setSlotCheck([](const SaveSlots& slots) -> std::optional<std::string> {
            return !slots.empty() && slots[0] == Bytes{6} ? std::optional<std::string>("slot 0 is odd") : std::nullopt;
        });
        EXPECT_EQ(SaveManager::loadFromSlot(0), Bytes{8});
        EXPECT_TRUE(
            lines.mention(std::string("saveData.amf is damaged (") + std::string(fault) + "); using its backup"));
    }
}

} // namespace
} // namespace com::pellbrook::save
