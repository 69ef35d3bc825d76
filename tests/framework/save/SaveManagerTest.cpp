#include "framework/save/SaveManager.hpp"

#include "framework/save/LocalStoreSaveMethod.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace com::pellbrook::save {
namespace {

void launch(const std::filesystem::path& folder) {
    storage::LocalStore::setFolder(folder);
    SaveManager::setSaveMethod(std::make_unique<LocalStoreSaveMethod>());
}

TEST(SaveSlots, LastFromOneRunToTheNext) {
    const test::TempFolder folder;
    launch(folder.path());
    EXPECT_FALSE(SaveManager::loadFromSlot(0) || SaveManager::hasSaveData());
    EXPECT_TRUE(storage::exists(folder.path() / "saveData.amf"));
    SaveManager::saveToSlot(Bytes{7}, 1);
    EXPECT_EQ(platform::asText(*storage::readFile(folder.path() / "saveData.amf")),
              "\x0A\x0B\x01\x13saveSlots\x09\x05\x01\x01\x0C\x03\x07\x01");

    launch(folder.path());
    EXPECT_FALSE(SaveManager::hasSaveData()) << "nothing is read before a slot is used";
    EXPECT_EQ(SaveManager::loadFromSlot(1), Bytes{7});
    EXPECT_TRUE(SaveManager::hasSaveData());
    EXPECT_FALSE(SaveManager::slotHasData(-1) || SaveManager::slotHasData(0) || SaveManager::slotHasData(2));
    SaveManager::saveToSlot(std::nullopt, 1);

    launch(folder.path());
    EXPECT_FALSE(SaveManager::slotHasData(1));
}

TEST(SaveSlots, ReportAFailedFlushAndCatchUpLater) {
    const test::TempFolder folder;
    const test::CapturedLines lines;
    folder.write("data", "a file in the folder's way");
    launch(folder.path() / "data");
    SaveManager::saveToSlot(Bytes{7}, 0);
    EXPECT_TRUE(lines.mention("Not saved"));

    ASSERT_TRUE(storage::removeFile(folder.path() / "data"));
    SaveManager::saveAllSlots();
    launch(folder.path() / "data");
    EXPECT_EQ(SaveManager::loadFromSlot(0), Bytes{7});
}

} // namespace
} // namespace com::pellbrook::save
