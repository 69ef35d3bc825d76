#pragma once

/// Whole files and folders. Nothing here raises an error, and all of it is safe on any thread.

#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace platform::storage {

using Path = std::filesystem::path;

/// Whether a file or a folder is there.
[[nodiscard]] bool exists(const Path& path);
[[nodiscard]] bool isFile(const Path& path);

/// An error names the file and the reason. A file larger than the limit is an error, and is not read.
[[nodiscard]] Result<Bytes> readFile(const Path& path,
                                     std::uintmax_t limit = std::numeric_limits<std::uintmax_t>::max());

/// Makes the folders on the way and overwrites what is there. What must survive a power cut goes to `LocalStore`.
Result<> writeFile(const Path& path, ByteView bytes);

/// Makes the folder and those on the way, if they are missing.
Result<> createFolder(const Path& path);
Result<> removeFile(const Path& path);

/// Every file in and below the folder, relative to it and sorted. None if it is missing or is no folder.
[[nodiscard]] std::vector<std::string> listFiles(const Path& folder);

} // namespace platform::storage
