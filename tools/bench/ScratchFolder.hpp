#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench {

/// A path for a folder that is removed afterwards. One to a process at a time.
struct ScratchFolder {
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hurlafossil-bench-" + std::to_string(getpid()));
};

} // namespace bench
