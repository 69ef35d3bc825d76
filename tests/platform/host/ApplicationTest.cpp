/*
 * Checks that the data folder is the one named relative to the program's folder if assets lie in
 * it, and otherwise the program's own folder.
 */
#include "platform/host/Application.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace platform::host {
namespace {

constexpr const char* FROM_PROGRAM = "../share/games/hurlafossil";

TEST(ApplicationTest, DataFolderIsWhereTheInstallPutTheAssets) {
    const test::TempFolder prefix;
    prefix.write("share/games/hurlafossil/assets/cch/android.cch", "");
    // From prefix/games the relative part leads to prefix/games/../share/games/hurlafossil. Paths
    // compare by their text, so the result must come back with the ".." resolved.
    EXPECT_EQ(Application::dataFolder(prefix.path() / "games", FROM_PROGRAM),
              prefix.path() / "share/games/hurlafossil");
}

TEST(ApplicationTest, DataFolderIsBesideTheProgramWithoutAnInstall) {
    const test::TempFolder build;
    build.write("bin/assets/cch/android.cch", "");
    // A folder of that name without assets in it is no install.
    build.write("share/games/hurlafossil/readme", "");
    EXPECT_EQ(Application::dataFolder(build.path() / "bin", FROM_PROGRAM), build.path() / "bin");
}

} // namespace
} // namespace platform::host
