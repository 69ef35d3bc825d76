#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"

#include <filesystem>
#include <functional>

namespace platform::storage {

/// Changes files so that a failure or a power cut at any moment leaves the old or the new content, never a mixture.
class Disk {
public:
    /// Asked before each system call; an answer other than 0 is the error number with which that call fails.
    /// This is how tests break the disk.
    static void setFaultSource(std::function<int()> faultSource);

    /// Gives the file that content. Unless `backup` is empty, the content it had is kept there where that can be done.
    static Result<> replace(const std::filesystem::path& file, ByteView content, const std::filesystem::path& backup);

    /// Makes `copy` hold what `file` holds now, and leaves `file` where it is.
    static Result<> duplicate(const std::filesystem::path& file, const std::filesystem::path& copy);
};

} // namespace platform::storage
