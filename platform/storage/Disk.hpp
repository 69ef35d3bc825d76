#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"
#include "platform/storage/WriteQueue.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace platform::storage {

/// Why a file cannot be written now.
enum class WriteTrouble {
    NoFolder,
    DiskFull,
    DiskReadOnly,
    FolderReadOnly,
    FolderBlocked,
    FolderMissing,
    FileBlocked,
    OutOfMemory,
    DiskFailed,
};

/// A few words for the player, such as "The disk is full".
[[nodiscard]] std::string_view describe(WriteTrouble trouble);

/// Changes files so that a failure or a kill at any moment leaves the old or the new content, never a mixture, and
/// never a file that a power cut can leave half-written under its own name (`replaceFile`).
///
/// Waiting for the disk, which a slow or busy one can make long, is left to a thread of each file's own
/// (`WriteQueue`): the caller hands over the content and goes on, and can follow the write through the `Write` that it
/// is given. The end of the program waits for the writes under way.
class Disk {
public:
    using Write = PendingWrite;

    /// How the writes of one file have gone.
    struct State {
        /// Why the last write to end failed, unless it succeeded.
        std::optional<WriteTrouble> trouble;
        /// Writes that failed since the program started.
        unsigned failures = 0;
    };

    /// Asked before each system call of a write, on whichever thread makes it; an answer other than 0 is the error
    /// number with which that call fails, and what it raises fails the write. This is how tests break the disk.
    /// Waits for the writes under way first.
    static void setFaultSource(std::function<int()> faultSource);

    /// Gives the file that content, and returns at once. The file's thread writes the content beside it, waits until
    /// the disk has it, keeps what the file holds then in `backup` if that is what this program last read from it as
    /// good (`trust`) or wrote, and renames the new content into place. Anything else standing there is kept as
    /// `<file>.damaged`. Replaces of one file are done in the order of the calls. A failure leaves the file as it was
    /// and is reported on standard error, once for each kind of trouble; so is each lesser mishap. An empty file name,
    /// where there is no folder to save in, fails with `NoFolder`. The calls must come from one thread.
    static std::shared_ptr<const Write> replace(const std::filesystem::path& file, Bytes content,
                                                const std::filesystem::path& backup);
    /// Tells the file's good content, as read from it, before the first replace.
    static void trust(const std::filesystem::path& file, Bytes content);

    /// Returns when every file replaced so far is written and on the disk, or has failed.
    static void finishSyncs();
    /// The same for one file.
    static void finishWrites(const std::filesystem::path& file);

    /// Makes `copy` hold what `file` holds now, and leaves `file` where it is.
    static Result<> duplicate(const std::filesystem::path& file, const std::filesystem::path& copy);

    /// Safe on any thread.
    [[nodiscard]] static State state(const std::filesystem::path& file);
    /// Forgets the troubles, which kinds were reported and what was trusted, as for a new run.
    static void forgetTrouble();
};

} // namespace platform::storage
