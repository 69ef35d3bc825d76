#pragma once

/// Keeps a second copy of the game off the folder that the first keeps its saves in, as each would write its progress
/// over the other's:
///
///     std::optional<storage::FolderLock> lock = storage::FolderLock::take(storage::LocalStore::folder());
///     if (!lock) { /* another copy is running */ }
///
/// The lock is the system's own, on a file in the folder, so it ends with its process however that ends.

#include <filesystem>
#include <optional>

namespace platform::storage {

class FolderLock {
public:
    /// None while another process holds the folder. A folder that cannot be made or locked counts as free, since a
    /// game that cannot keep its saves there plays on all the same.
    [[nodiscard]] static std::optional<FolderLock> take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}

    /// -1 when nothing is held.
    int _descriptor = -1;
};

} // namespace platform::storage
