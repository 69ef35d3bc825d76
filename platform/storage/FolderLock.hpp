#pragma once

/// Keeps a second copy of the game off the folder that the first keeps its saves in, as each would write its progress
/// over the other's:
///
///     std::optional<storage::FolderLock> lock = storage::FolderLock::take(storage::LocalStore::folder());
///     if (!lock) { /* another copy is running */ }
///
/// The lock is the system's own, on a file in the folder, so it ends with its process however that ends. While a
/// process lives it lets go only once every write of the store is on the disk, so that the next copy reads it all.

#include <filesystem>
#include <optional>

namespace platform::storage {

class FolderLock {
public:
    /// None while another process holds the folder. A lock file that cannot be written is locked for reading. A
    /// folder that cannot be locked at all counts as free, with a line that says so, since a game that cannot keep
    /// its saves there plays on all the same. Once it is held, the temporary files of writers that were killed go.
    [[nodiscard]] static std::optional<FolderLock> take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    /// Waits for the writes under way first.
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : _descriptor(descriptor), _isTaken(true) {}
    void release();

    /// -1 when nothing is held.
    int _descriptor = -1;
    /// False once moved from.
    bool _isTaken = false;
};

} // namespace platform::storage
