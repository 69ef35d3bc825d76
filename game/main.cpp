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
#include <stdexcept>

namespace {

using namespace platform;

constexpr int WINDOW_WIDTH = 720;
constexpr int WINDOW_HEIGHT = 1280;

using com::marrowjet::haf::SoundDevice;

/// Why the game will not start, told in a message box as well, since a game started from a menu has no terminal.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Two copies on one folder would each save their progress over the other's.
storage::FolderLock lockSaves() {
    std::optional<storage::FolderLock> lock = storage::FolderLock::take(storage::LocalStore::folder());
    if (!lock) {
        throw Refusal("Hurlafossil is already running with its saves in " + storage::LocalStore::folder().string());
    }
    return std::move(*lock);
}

void play(const host::CommandLine& options) {
    Diagnostics::setVerbose(options.isVerbose);
    storage::setApplicationFolder(host::Application::dataFolder(storage::applicationFolder(), HAF_DATA_FROM_PROGRAM));
    if (!options.dataFolder.empty()) {
        storage::LocalStore::setFolder(options.dataFolder);
    }
    const storage::FolderLock saves = lockSaves();
    Random::seed(std::chrono::system_clock::now().time_since_epoch().count());

    host::WindowHost window("Hurlafossil", WINDOW_WIDTH, WINDOW_HEIGHT);
    SoundDevice speakers(window.stage());
    const com::marrowjet::haf::Launch game(window.stage(), options.isOffline);
    window.run();
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto options = host::CommandLine::parse(argc, argv);
        if (options.exitStatus) {
            return *options.exitStatus;
        }
        play(options);
        return EXIT_SUCCESS;
    } catch (const Refusal& refusal) {
        warn("hurlafossil:", refusal.what());
        host::showMessageBox("Hurlafossil", refusal.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        warn("hurlafossil:", error.what());
        return EXIT_FAILURE;
    }
}
