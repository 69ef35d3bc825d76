/*
 * Runs the desktop calls for saving a picture and opening a page against a temporary home, where
 * small shell scripts stand in for the file dialog and the browser opener. A test installs a
 * script, makes the call and then ticks until the started program has been dealt with. The outcome
 * is read from the files left in that home and from the notices the fixture collects, since the
 * calls themselves return nothing that is looked at.
 */
#include "platform/host/Desktop.hpp"

#include "platform/core/Ticker.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

namespace platform::host {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

/// A home folder and a PATH of its own, for as long as the test lasts.
struct DesktopTest : testing::Test {
    static constexpr std::array VARIABLES{"HOME", "PATH", "XDG_CONFIG_HOME"};

    // The three variables all point at the temporary folder. The user-dirs.dirs written there
    // therefore sets the pictures folder, and a program is found through PATH only once a test has
    // installed it. Member initialisers run before this body, so launchValues already holds the
    // old values when they are overwritten.
    DesktopTest() {
        for (const char* name : VARIABLES) {
            setenv(name, home.path().c_str(), 1);
        }
        home.write("user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
        Desktop::onNotice.add(owner, [this](Desktop::Subject subject, const std::string& text) {
            subjects.push_back(subject);
            notices.push_back(text);
        });
    }

    DesktopTest(const DesktopTest&) = delete;
    DesktopTest& operator=(const DesktopTest&) = delete;
    ~DesktopTest() override {
        // The environment belongs to the whole process, so later tests would otherwise inherit a
        // deleted folder. A variable that was unset is unset again and not left empty, which
        // programs can tell apart.
        for (std::size_t i = 0; i < VARIABLES.size(); ++i) {
            if (launchValues[i]) {
                setenv(VARIABLES[i], launchValues[i]->c_str(), 1);
            } else {
                unsetenv(VARIABLES[i]);
            }
        }
    }

    void install(const char* program, const std::string& script) const {
        home.write(program, "#!/bin/sh\n" + script);
        fs::permissions(home.path() / program, fs::perms::owner_all);
    }

    // Takes a listener on onBetweenFrames as the sign that a program is still awaited. The sleep
    // gives the program real time to run, and the tick lets its end be noticed. There is no time
    // limit, so a script that never exits hangs the test.
    static void awaitPrograms() {
        while (Ticker::onBetweenFrames.hasListeners()) {
            std::this_thread::sleep_for(TICK);
            Ticker::tick();
        }
    }

    void saveThroughDialog(const std::string& script) const {
        install("zenity", script);
        Desktop::saveFile(toBytes("picture"), "T. rex.png");
        awaitPrograms();
    }

    // Reads a single word, as >> stops at white space, and gives an empty string for a missing
    // file. Contents with spaces need readWhole.
    [[nodiscard]] std::string read(const char* name) const {
        std::string text;
        std::ifstream(home.path() / name) >> text;
        return text;
    }

    [[nodiscard]] std::string readWhole(const char* name) const {
        std::ifstream file(home.path() / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// As they were before the test.
    std::array<std::optional<std::string>, VARIABLES.size()> launchValues = [] {
        // Empty entries mark variables that were not set, because getenv returns null for those.
        // The text is copied at once, since a later setenv may invalidate the pointer.
        std::array<std::optional<std::string>, VARIABLES.size()> values;
        for (std::size_t i = 0; i < VARIABLES.size(); ++i) {
            if (const char* value = std::getenv(VARIABLES[i])) {
                values[i] = value;
            }
        }
        return values;
    }();
    test::TempFolder home;
    std::vector<std::string> notices;
    /// Of each notice, in turn.
    std::vector<Desktop::Subject> subjects;
    Lifetime owner;
};

TEST_F(DesktopTest, WithoutADialogNewFilesGoIntoPictures) {
    Desktop::saveFile(toBytes("first"), "image.png");
    // The folder part of the suggested name is dropped, so this lands beside the first file. Its
    // name is then taken, and the number goes before the extension: "image 2.png".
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
    // A dialog that exits with 1 counts as cancelled: nothing is written, not even into the
    // pictures folder, and no notice appears.
    saveThroughDialog("exit 1");
    EXPECT_FALSE(fs::exists(home.path() / "Bilder"));
    EXPECT_TRUE(notices.empty());

    saveThroughDialog("echo \"$HOME/my dino.png\"");
    EXPECT_EQ(read("my dino.png"), "picture");

    // Linux refuses writes to /dev/full as if the disk were full, so the path can be chosen but
    // the save fails.
    saveThroughDialog("echo /dev/full");
    // The notice names the file by its last folder and its name, here the temporary home's own
    // name. The cancelled save has left no entry before it.
    EXPECT_THAT(notices, ElementsAre("Saved as " + home.path().filename().string() + "/my dino.png",
                                     StartsWith("The picture could not be saved")));
    EXPECT_THAT(subjects, testing::Each(Desktop::Subject::Picture));
}

TEST_F(DesktopTest, APageThatNoBrowserOpensIsToldWithItsAddress) {
    Desktop::openUrl("https://example.org/without opener");
    EXPECT_THAT(notices, ElementsAre("The page could not be opened. Its address:\nhttps://example.org/without opener"));

    install("xdg-open", "exit 3");
    // A page of the game's own is named by its path, which is shorter, and by the part of it that was asked for.
    Desktop::openUrl("file:///my%20games/credits.html#licences");
    Desktop::openUrl("file:///my%20games/credits.html#maker");
    // The one notice is still that of the first page. An opener's failure becomes known on a later
    // tick, not inside openUrl.
    EXPECT_EQ(notices.size(), 1);
    awaitPrograms();
    EXPECT_THAT(notices, testing::UnorderedElementsAre(
                             testing::_, "The page could not be opened. Its address:\n/my games/credits.html#licences",
                             "The page could not be opened. Its address:\n/my games/credits.html#maker"));
    EXPECT_THAT(subjects, testing::Each(Desktop::Subject::Page));
}

TEST_F(DesktopTest, PagesOnTheirWayAtOnceAreEachToldByTheirOwnAddress) {
    // The first page's opener fails only once the others' have.
    install("xdg-open", "case $1 in *first) until [ -e \"$HOME/go\" ]; do /bin/sleep 0.01; done ;; esac\nexit 3");
    Desktop::openUrl("https://example.org/first");
    Desktop::openUrl("https://example.org/second");
    Desktop::openUrl("https://example.org/third");
    constexpr int MINUTE = 3600;
    // Waits for the two quick openers alone. The limit on ticks turns a missing notice into a
    // failed expectation instead of an endless loop.
    for (int ticks = 0; notices.size() < 2 && ticks < MINUTE; ++ticks) {
        std::this_thread::sleep_for(TICK);
        Ticker::tick();
    }
    home.write("go", "");
    awaitPrograms();
    const std::string unopened = "The page could not be opened. Its address:\nhttps://example.org/";
    EXPECT_THAT(notices, testing::UnorderedElementsAre(unopened + "second", unopened + "third", unopened + "first"));
    EXPECT_EQ(notices.back(), unopened + "first");
}

TEST_F(DesktopTest, TheOpenerGetsTheAddressAsItStands) {
    install("xdg-open", "printf '%s|' \"$#\" \"$1\" > \"$HOME/asked\"");
    // Had a shell interpreted the address, $(touch gone) would have been run and replaced, and the
    // text after the semicolon taken as a second command.
    const std::string url = "https://example.org/?a=1&b=$(touch gone); echo x";
    Desktop::openUrl(url);
    awaitPrograms();
    EXPECT_EQ(readWhole("asked"), "1|" + url + "|");
    EXPECT_FALSE(fs::exists(home.path() / "gone"));
    EXPECT_TRUE(notices.empty());
}

} // namespace
} // namespace platform::host
