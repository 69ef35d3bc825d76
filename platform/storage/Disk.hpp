#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"

#include <filesystem>
#include <functional>

namespace platform::storage {

/// Changes files so that a failure or a kill at any moment leaves the old or the new content, never a mixture.
///
/// Waiting for the disk itself, which a slow or busy one can make long, is left to a thread of its own. Until
/// it is done, a power cut may leave the new content damaged; the backup is lasting by then.
class Disk {
public:
    /// Asked before each system call, on whichever thread makes it; an answer other than 0 is the error number with
    /// which that call fails. This is how tests break the disk. Waits for the syncs under way first.
    static void setFaultSource(std::function<int()> faultSource);

    /// Gives the file that content, as every later reader sees at once, and has it synced to the disk soon after: a
    /// failure then is reported on standard error. Unless `backup` is empty, the content it had is kept there where
    /// that can be done, once it is on the disk. While it is not, a backup that there is already stays as it is, so
    /// that replaces that follow each other quickly wait for nothing. The calls must come from one thread.
    static Result<> replace(const std::filesystem::path& file, ByteView content, const std::filesystem::path& backup);

    /// Returns when every file replaced so far is on the disk. The end of the program waits for that too.
    static void finishSyncs();

    /// Makes `copy` hold what `file` holds now, and leaves `file` where it is.
    static Result<> duplicate(const std::filesystem::path& file, const std::filesystem::path& copy);
};

} // namespace platform::storage
