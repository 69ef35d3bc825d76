#pragma once

#include <filesystem>
#include <string_view>

namespace platform::host {

/// The running program.
class Application {
public:
    /// Such as "1.0.0".
    [[nodiscard]] static std::string_view version();

    /// The folder whose "assets" the program reads: `fromProgram`, relative to the program's own folder, where an
    /// install put them; otherwise the program's folder itself, as in the build tree.
    [[nodiscard]] static std::filesystem::path dataFolder(const std::filesystem::path& programFolder,
                                                          const std::filesystem::path& fromProgram);

    /// The host stops when the current tick is over.
    static void exit() { _isExiting = true; }
    [[nodiscard]] static bool isExiting();
    /// From now on a hang-up, an interrupt or a termination is an `exit` like the others, also before and after the
    /// window, so that the end of the game is never cut short by one. For a game's `main`, before any window.
    static void exitOnSignals();
    /// Takes back an `exit`, for a host that is to run again in the same process.
    static void cancelExit();

private:
    static inline bool _isExiting = false;
};

} // namespace platform::host
