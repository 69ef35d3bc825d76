#include "platform/storage/Disk.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/storage/Files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <future>
#include <map>
#include <system_error>

namespace platform::storage {

namespace {

constexpr mode_t FILE_MODE = 0644;

std::function<int()> faults;

/// Makes a system call, again if a signal cut it short.
template <typename Call>
auto systemCall(Call call) -> decltype(call()) {
    decltype(call()) result = -1;
    do {
        errno = faults ? faults() : 0;
        result = errno == 0 ? call() : -1;
    } while (result < 0 && errno == EINTR);
    return result;
}

Error lastFailure(const Path& path) {
    return Error{"cannot write " + path.string() + ": " + std::generic_category().message(errno)};
}

/// A name beside the file that nothing else uses, cleared before and after use.
class Scratch {
public:
    explicit Scratch(const Path& file) : _path(file.string() + ".tmp") { ::unlink(_path.c_str()); }
    ~Scratch() { ::unlink(_path.c_str()); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    [[nodiscard]] const Path& path() const { return _path; }

    Result<> moveTo(const Path& file) const {
        const bool moved = systemCall([&] { return std::rename(_path.c_str(), file.c_str()); }) == 0;
        return moved ? Result<>{} : lastFailure(file);
    }

private:
    Path _path;
};

bool writeAll(int descriptor, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = systemCall([&] { return ::write(descriptor, content.data(), content.size()); });
        if (written <= 0) {
            return false;
        }
        content = content.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

enum class Wait { ForTheDisk, ForTheSystem };

/// Opens a file or folder, writes the content, and unless told otherwise waits until the disk has it.
Result<> write(const Path& path, int flags, ByteView content, Wait wait = Wait::ForTheDisk) {
    const int descriptor = systemCall([&] { return ::open(path.c_str(), flags | O_CLOEXEC, FILE_MODE); });
    if (descriptor < 0) {
        return lastFailure(path);
    }
    const bool done = writeAll(descriptor, content) &&
                      (wait == Wait::ForTheSystem || systemCall([&] { return ::fsync(descriptor); }) == 0);
    Result<> result = done ? Result<>{} : lastFailure(path);
    // Once the content is written, a failure to close loses nothing.
    ::close(descriptor);
    return result;
}

Result<> writeNewFile(const Path& path, ByteView content, Wait wait = Wait::ForTheDisk) {
    return write(path, O_WRONLY | O_CREAT | O_EXCL, content, wait);
}

void syncFileAndFolder(const Path& file) {
    Result<> synced = write(file, O_RDONLY, {});
    if (synced) {
        synced = write(file.parent_path() / ".", O_RDONLY | O_DIRECTORY, {});
    }
    if (!synced) {
        warn("[Disk.replace] Not on the disk yet:", synced.error().message);
    }
}

/// The syncs on their way, by the file that each makes lasting. Only the thread that replaces files touches it. Each
/// sync has a thread of its own rather than a place in a queue, so that a forked process, which has no other threads,
/// still gets its files synced.
std::map<Path, std::future<void>>& syncs() {
    static std::map<Path, std::future<void>> underWay;
    return underWay;
}

bool isSyncing(const Path& file) {
    const auto found = syncs().find(file);
    return found != syncs().end() && found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void waitForSync(const Path& file) {
    if (const auto found = syncs().find(file); found != syncs().end()) {
        found->second.wait();
        syncs().erase(found);
    }
}

/// After the sync of that file that is still under way, if there is one.
void syncLater(const Path& file) {
    std::future<void> before = std::move(syncs()[file]);
    try {
        syncs()[file] = std::async(std::launch::async, [file, before = std::move(before)] {
            if (before.valid()) {
                before.wait();
            }
            syncFileAndFolder(file);
        });
    } catch (const std::system_error&) {
        syncFileAndFolder(file); // no thread to be had
    }
}

} // namespace

void Disk::setFaultSource(std::function<int()> faultSource) {
    finishSyncs();
    faults = std::move(faultSource);
}

void Disk::finishSyncs() {
    for (auto& [file, sync] : syncs()) {
        sync.wait();
    }
    syncs().clear();
}

Result<> Disk::replace(const Path& file, ByteView content, const Path& backup) {
    // What becomes the backup must be lasting first. While the file's last content is still on its way to the disk,
    // a backup that there is already keeps what it holds, which is older but lasting, and nothing waits.
    const bool renewsBackup = !backup.empty() && isFile(file) && !(isSyncing(file) && isFile(backup));
    if (renewsBackup) {
        waitForSync(file);
    }
    if (Result<> created = createFolder(file.parent_path()); !created) {
        return created;
    }
    const Scratch scratch(file);
    if (Result<> written = writeNewFile(scratch.path(), content, Wait::ForTheSystem); !written) {
        return written;
    }
    if (renewsBackup) {
        if (const Result<> kept = duplicate(file, backup); !kept) {
            warn("[Disk.replace] No backup:", kept.error().message);
        }
    }
    if (Result<> moved = scratch.moveTo(file); !moved) {
        return moved;
    }
    syncLater(file);
    return {};
}

Result<> Disk::duplicate(const Path& file, const Path& copy) {
    const Scratch scratch(copy);
    if (systemCall([&] { return ::link(file.c_str(), scratch.path().c_str()); }) != 0) {
        // Not every file system has links.
        const Result<Bytes> content = readFile(file);
        if (Result<> written = content ? writeNewFile(scratch.path(), *content) : content.error(); !written) {
            return written;
        }
    }
    return scratch.moveTo(copy);
}

} // namespace platform::storage
