#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

namespace platform::storage {

/// Why files cannot be written now.
enum class WriteTrouble { DiskFull, FolderReadOnly, FolderBlocked, DiskFailed };

/// A few words for the player, such as "The disk is full".
[[nodiscard]] std::string_view describe(WriteTrouble trouble);

/// Changes files so that a failure or a kill at any moment leaves the old or the new content, never a mixture, and
/// never a file that a power cut can leave half-written under its own name.
///
/// Waiting for the disk, which a slow or busy one can make long, is left to a thread of each file's own: the caller
/// hands over the content and goes on, and can follow the write through the `Write` that it is given.
class Disk {
public:
    /// The course of one replace.
    class Write {
    public:
        [[nodiscard]] bool isDone() const;
        /// Waits until it is done; the error if it failed.
        [[nodiscard]] Result<> outcome() const;

        /// For the thread that writes.
        void finish(const Result<>& outcome);

    private:
        mutable std::mutex _mutex;
        mutable std::condition_variable _finished;
        std::optional<Result<>> _outcome;
    };

    /// Asked before each system call, on whichever thread makes it; an answer other than 0 is the error number with
    /// which that call fails. This is how tests break the disk. Waits for the writes under way first.
    static void setFaultSource(std::function<int()> faultSource);

    /// Gives the file that content, and returns at once. A thread of the file's own writes the content beside it,
    /// waits until the disk has it, keeps what the file holds then in `backup` (unless that is empty), and renames
    /// the new content into place. Replaces of one file are done in the order of the calls, and content that a later
    /// call overtakes before its turn is never written: its `Write` ends as the later one does. A failure is reported
    /// on standard error, once for each kind of trouble, and leaves the file as it was; so is a backup that could not
    /// be kept, or a name not yet lasting, once each. The calls must come from one
    /// thread.
    static std::shared_ptr<const Write> replace(const std::filesystem::path& file, Bytes content,
                                                const std::filesystem::path& backup);

    /// Returns when every file replaced so far is written and on the disk. The end of the program waits for that too.
    static void finishSyncs();

    /// Makes `copy` hold what `file` holds now, and leaves `file` where it is.
    static Result<> duplicate(const std::filesystem::path& file, const std::filesystem::path& copy);

    /// Why the last replace to end failed, unless one that ended after it succeeded. Safe on any thread.
    [[nodiscard]] static std::optional<WriteTrouble> trouble();
    /// Forgets the trouble and which kinds were reported, as for a new run.
    static void forgetTrouble();
};

} // namespace platform::storage
