#pragma once

#include <optional>
#include <string>

namespace platform::host {

/// What the game's arguments ask for.
struct CommandLine {
    /// Help, the version and complaints are printed here.
    [[nodiscard]] static CommandLine parse(int argc, const char* const* argv);

    /// Empty for the usual place.
    std::string dataFolder;
    bool isOffline = false;
    bool isVerbose = false;
    /// Set when the program has nothing more to do and should end with this status.
    std::optional<int> exitStatus;
};

} // namespace platform::host
