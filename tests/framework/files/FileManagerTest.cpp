/*
 * Runs FileManager against real files in a temporary folder. The fixture makes that folder the
 * application folder, so "app:/a.csv" and folder.path() with the name "a" reach the same file, and
 * a test can write through one form and read through the other. Failures are checked twice over,
 * by the result returned and by the captured log lines.
 */
#include "framework/files/FileManager.hpp"

#include "platform/codec/Png.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/Files.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>

namespace com::pellbrook::files {
namespace {

class Files : public testing::Test {
protected:
    Files() { storage::setApplicationFolder(folder.path()); }

    test::TempFolder folder;
    test::CapturedLines lines;
};

TEST_F(Files, SplitsCsvOnlyAtWholeLineEnds) {
    folder.write("a.csv", "a,b\r\n1, 2\r\n");
    // Without a count the first row is dropped, and the line end that closes the text leaves a
    // last row of one empty cell.
    EXPECT_EQ(FileManager::loadCSVFolder(folder.path(), "a"), (CsvRows{{"1", " 2"}, {""}}));
    EXPECT_TRUE(lines.mention("[FileManager.loadCSVFile] Blank  2 --- 1, 2"));
    EXPECT_TRUE(FileManager::loadCSVPath("app:/a.csv", 9).empty());
    folder.write("a.csv", "a,b\n1,2\n");
    // A lone \n ends no row, so the whole text is one row, and that is the one dropped.
    EXPECT_TRUE(FileManager::loadCSVPath("app:/a.csv").empty());

    ASSERT_TRUE(FileManager::saveCSVPath("app:/a.csv", {{"", "b"}, {"c"}}));
    EXPECT_EQ(FileManager::loadTextFolder(folder.path(), "a", "csv"), ",b\r\nc");
}

TEST_F(Files, SavesIntoANewFolderAndReadsBack) {
    const File inner = folder.path() / "new";
    EXPECT_EQ(*FileManager::saveXMLFolder(inner, "a", {.name = "dig"}), inner / "a.xml");
    EXPECT_EQ(FileManager::loadTextPath("app:/new/a.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dig/>");
    EXPECT_EQ(FileManager::loadXMLFolder(inner, "a").name, "dig");
    ASSERT_TRUE(FileManager::saveAMFFolder(inner, "b", 12));
    EXPECT_TRUE(FileManager::existsPath("app:/new/b.amf"));
    EXPECT_EQ(FileManager::loadAMFFolder(inner, "b").integer(), 12);
    // a.xml exists as a file, so no folder can be made at that path and the save must fail.
    EXPECT_FALSE(FileManager::saveTextFolder(inner / "a.xml", "c", "a file is no folder"));
}

TEST_F(Files, AnswersAMissingFileWithTheEmptyResultOfItsKind) {
    const char* const path = "app:/none";
    EXPECT_FALSE(FileManager::existsPath(path));
    EXPECT_TRUE(FileManager::loadXMLPath(path).empty() && FileManager::loadCSVPath(path, 0).empty() &&
                FileManager::loadTextPath(path).empty() && FileManager::loadAMFPath(path).isNull());
    // Only the trace of each read: nothing that reads as a complaint.
    EXPECT_FALSE(lines.mention("Failed")) << testing::PrintToString(lines.lines);
    EXPECT_FALSE(FileManager::loadBytesPath(path));
    EXPECT_TRUE(lines.mention("Failed to load file: " + (folder.path() / "none").string()));
}

TEST_F(Files, NumbersALibraryAndClearsOnlyTheFolderItself) {
    folder.write("old.png", "");
    folder.write("inner/kept.txt", "");
    const std::vector<Bitmap> bitmaps{{1, 1, 0xFF000001}, {2, 1, 0xFF000002}};
    ASSERT_TRUE(FileManager::saveBmdLibrary(folder.path(), bitmaps, "i", true));
    EXPECT_EQ(*codec::decodePng(*FileManager::loadBytesPath("app:/i1.png")), bitmaps[1]);
    folder.write("notes.txt", "");
    ASSERT_TRUE(FileManager::clearFolder(folder.path(), {"png"}));
    // The clearing spares png files, so old.png can be gone only because saving the library
    // removed it.
    EXPECT_THAT(storage::listFiles(folder.path()), testing::ElementsAre("i0.png", "i1.png", "inner/kept.txt"));
}

} // namespace
} // namespace com::pellbrook::files
