/*
 * Takes an flock on a file in the save folder, so that a second copy can tell that the first is
 * running. The folder is made, the file opened and locked, and only then are leftover scratch
 * files cleared. A lock held elsewhere gives nullopt; other trouble gives a warning and a
 * FolderLock with descriptor -1, which holds nothing but still waits for the disk when it ends.
 * One that was moved from does neither.
 */
#include "platform/storage/FolderLock.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/storage/AtomicReplace.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/Files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform::storage {

namespace {

constexpr std::string_view LOCK_FILE = "running.lock";
constexpr mode_t FILE_MODE = 0644;

int openLockFile(const std::filesystem::path& file) {
    // Never inherited by a program that the game starts, such as a file dialog, which may outlive it.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, FILE_MODE);
    // Only a refusal to write is worth a second try. Other errors go back with errno untouched,
    // for the caller's warning.
    if (descriptor >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS)) {
        return descriptor;
    }
    return ::open(file.c_str(), O_RDONLY | O_CLOEXEC); // a lock needs no write
}

bool lockExclusively(int descriptor) {
    int locked = 0;
    // LOCK_NB makes a held lock fail with EWOULDBLOCK instead of waiting; a signal that interrupts
    // the call only repeats it.
    do {
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    return locked == 0;
}

/// What a writer that was killed left behind; nobody else writes the folder while it is locked.
void clearScratch(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (isScratchName(entry.path().filename().string()) && entry.is_regular_file(ignored)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

} // namespace

std::optional<FolderLock> FolderLock::take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / LOCK_FILE;
    // Without this check the path would be a bare `running.lock` in whatever folder the game was
    // started from.
    if (folder.empty()) {
        warn("[FolderLock.take] Playing without a lock: there is no folder to lock");
        return FolderLock(-1);
    }
    // A failure here shows up again when the lock file is opened, and is reported there.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int descriptor = openLockFile(file);
    if (descriptor < 0) {
        warn("[FolderLock.take] Playing without a lock:", file.string(), std::strerror(errno));
        return FolderLock(-1);
    }
    if (!lockExclusively(descriptor)) {
        // Copied first, as close() may change errno.
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) {
            return std::nullopt;
        }
        warn("[FolderLock.take] Playing without a lock:", file.string(), std::strerror(error));
        return FolderLock(-1);
    }
    // Must come after the lock: until then a scratch file may belong to a write that another copy
    // has under way.
    clearScratch(folder);
    return FolderLock(descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _isTaken(std::exchange(other._isTaken, false)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is given up first, or its descriptor would be overwritten and stay
        // open.
        release();
        _descriptor = std::exchange(other._descriptor, -1);
        _isTaken = std::exchange(other._isTaken, false);
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() {
    // Also true with descriptor -1, so a game without a lock still waits. The wait must precede
    // the close, which lets the next copy in.
    if (_isTaken) {
        Disk::finishSyncs();
    }
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
    _descriptor = -1;
    _isTaken = false;
}

} // namespace platform::storage
