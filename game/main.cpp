#include "game/Launch.hpp"
#include "game/audio/SoundDevice.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/MessageBox.hpp"
#include "platform/host/WindowHost.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/FolderLock.hpp"
#include "platform/storage/LocalStore.hpp"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using namespace platform;

constexpr int WINDOW_WIDTH = 720;
constexpr int WINDOW_HEIGHT = 1280;

using com::marrowjet::haf::SoundDevice;

/// Two copies on one folder would each save their progress over the other's. The lock lasts until every save is on
/// the disk. None where there is no folder to save in.
std::optional<storage::FolderLock> lockSaves() {
    const std::filesystem::path& folder = storage::LocalStore::folder();
    if (folder.empty()) {
        warn("hurlafossil: There is no home folder (HOME is not set), so the game plays without saving");
        return std::nullopt;
    }
    std::optional<storage::FolderLock> lock = storage::FolderLock::take(folder);
    if (!lock) {
        throw std::runtime_error("Hurlafossil is already running with its saves in " + folder.string());
    }
    return lock;
}

/// Whatever ended the game, the writes that failed are tried once more, and a player who would lose progress is
/// asked whether to try again, say once space is freed.
void keepProgress() {
    for (std::vector<storage::Unsaved> unsaved = storage::LocalStore::keepAtEnd(); !unsaved.empty();
         unsaved = storage::LocalStore::keepAtEnd()) {
        const std::string why(storage::describe(unsaved.front().trouble));
        warn("hurlafossil: Progress since the last save could not be kept:", why);
        if (!host::askToRetry("Hurlafossil", "Your progress since the last save could not be kept.\n" + why + ".",
                              "Try again", "Quit")) {
            return;
        }
    }
}

void runGame(const host::CommandLine& options) {
    host::WindowHost window("Hurlafossil", WINDOW_WIDTH, WINDOW_HEIGHT);
    SoundDevice speakers(window.stage());
    const com::marrowjet::haf::Launch game(window.stage(), options.isOffline);
    window.run();
}

void play(const host::CommandLine& options) {
    Diagnostics::setVerbose(options.isVerbose);
    storage::setApplicationFolder(host::Application::dataFolder(storage::applicationFolder(), HAF_DATA_FROM_PROGRAM));
    if (!options.dataFolder.empty()) {
        storage::LocalStore::setFolder(options.dataFolder);
    }
    const std::optional<storage::FolderLock> saves = lockSaves();
    Random::seed(std::chrono::system_clock::now().time_since_epoch().count());
    runGame(options);
    keepProgress();
}

} // namespace

int main(int argc, char** argv) {
    host::Application::exitOnSignals();
    try {
        const auto options = host::CommandLine::parse(argc, argv);
        if (options.exitStatus) {
            return *options.exitStatus;
        }
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // A game started from a menu has no terminal, so whatever ends it is told in a box as well.
        warn("hurlafossil:", error.what());
        host::showMessageBox("Hurlafossil", error.what());
        return EXIT_FAILURE;
    }
}
