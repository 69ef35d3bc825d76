#pragma once

/// The steps that change a file so that a failure or a kill at any moment leaves the old content or the new, never a
/// mixture, and never a file that a power cut can leave half-written under its own name. For `Disk`, whose threads
/// take them; they keep nothing between calls but the fault source.

#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::storage {

/// A failed step, with the error number that tells its kind.
struct Failure {
    int code;
    Error error;
};

/// Asked before each system call, on whichever thread makes it; an answer other than 0 is the error number with
/// which that call fails, and what it raises comes out of the step. This is how tests break the disk.
void setSystemCallFaults(std::function<int()> faultSource);

struct Replacement {
    /// The file's own name. A symbolic link there is written through: its target takes the new content.
    std::filesystem::path file;
    ByteView content;
    /// Where the file's content is kept before it is replaced, or empty.
    std::filesystem::path backup;
    /// What the file holds as far as this program knows it to be good, or null. Only that becomes the backup;
    /// anything else standing there is kept as `<file>.damaged`.
    const Bytes* trusted = nullptr;
};

/// Something that went amiss and left the replace done: its kind, in a few words, and what happened.
struct Mishap {
    std::string kind;
    std::string message;
};

/// What came of a replace: a failure leaves the file as it was.
struct Replaced {
    std::optional<Failure> failure;
    std::vector<Mishap> mishaps;
};

/// Writes the content beside the file under a name of its own, waits until the disk has it, keeps the file in the
/// backup and renames the new content into place, then waits until the disk has the new name.
[[nodiscard]] Replaced replaceFile(const Replacement& replacement);

/// Makes `copy` hold what `file` holds now, and leaves `file` where it is.
[[nodiscard]] std::optional<Failure> keepCopy(const std::filesystem::path& file, const std::filesystem::path& copy);

/// Whether a file in the folder is a temporary file of a replace or a copy, which outlives only a killed process.
[[nodiscard]] bool isScratchName(const std::string& name);

} // namespace platform::storage
