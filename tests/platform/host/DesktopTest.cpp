#include "platform/host/Desktop.hpp"

#include "platform/core/Ticker.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace platform::host {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

/// A home folder and a PATH of its own.
struct DesktopTest : testing::Test {
    DesktopTest() {
        for (const char* name : {"HOME", "PATH", "XDG_CONFIG_HOME"}) {
            setenv(name, home.path().c_str(), 1);
        }
        home.write("user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
        Desktop::onNotice.add(owner, [this](const std::string& text) { notices.push_back(text); });
    }

    void saveThroughDialog(const std::string& script) const {
        home.write("zenity", "#!/bin/sh\n" + script);
        fs::permissions(home.path() / "zenity", fs::perms::owner_all);
        Desktop::saveFile(toBytes("picture"), "T. rex.png");
        while (Ticker::onBetweenFrames.hasListeners()) {
            std::this_thread::sleep_for(TICK);
            Ticker::tick();
        }
    }

    [[nodiscard]] std::string read(const char* name) const {
        std::string text;
        std::ifstream(home.path() / name) >> text;
        return text;
    }

    test::TempFolder home;
    std::vector<std::string> notices;
    Lifetime owner;
};

TEST_F(DesktopTest, WithoutADialogNewFilesGoIntoPictures) {
    Desktop::saveFile(toBytes("first"), "image.png");
    Desktop::saveFile(toBytes("second"), "../image.png");
    EXPECT_EQ(read("Bilder/image.png"), "first");
    EXPECT_EQ(read("Bilder/image 2.png"), "second");
    EXPECT_THAT(notices, ElementsAre("Saved as Bilder/image.png", "Saved as Bilder/image 2.png"));
}

TEST_F(DesktopTest, AFileWithoutANameIsGivenOne) {
    Desktop::saveFile(toBytes("nameless"), "");
    EXPECT_EQ(read("Bilder/untitled"), "nameless");
}

TEST_F(DesktopTest, TheDialogsAnswerDecides) {
    saveThroughDialog("exit 1");
    EXPECT_FALSE(fs::exists(home.path() / "Bilder"));

    saveThroughDialog("echo \"$HOME/my dino.png\"");
    EXPECT_EQ(read("my dino.png"), "picture");
    EXPECT_TRUE(notices.empty());

    saveThroughDialog("echo /dev/full");
    EXPECT_THAT(notices, ElementsAre(StartsWith("The picture could not be saved")));
}

} // namespace
} // namespace platform::host
