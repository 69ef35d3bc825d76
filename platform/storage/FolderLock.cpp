#include "platform/storage/FolderLock.hpp"

#include "platform/core/Diagnostics.hpp"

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

} // namespace

std::optional<FolderLock> FolderLock::take(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / LOCK_FILE;
    // Never inherited by a program that the game starts, such as a file dialog, which may outlive it.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, FILE_MODE);
    if (descriptor < 0) {
        trace("[FolderLock.take] Not locked:", file.string(), std::strerror(errno));
        return FolderLock(-1);
    }
    int locked = 0;
    do {
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(descriptor);
        if (heldElsewhere) {
            return std::nullopt;
        }
        trace("[FolderLock.take] Not locked:", file.string(), std::strerror(errno));
        return FolderLock(-1);
    }
    return FolderLock(descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

} // namespace platform::storage
