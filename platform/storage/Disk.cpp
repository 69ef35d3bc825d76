#include "platform/storage/Disk.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/storage/Files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <deque>
#include <future>
#include <map>
#include <set>
#include <system_error>

namespace platform::storage {

namespace {

constexpr mode_t FILE_MODE = 0644;
/// The largest file copied by reading it whole where a link cannot be made. The files kept are records, far smaller;
/// a damaged one may be anything.
constexpr std::uintmax_t LARGEST_COPY = std::uintmax_t{64} << 20U;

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

/// A failed step of a write, with the error number that tells its kind.
struct Failure {
    int code;
    Error error;
};

Failure lastFailure(const Path& path) {
    return {errno, Error{"cannot write " + path.string() + ": " + std::generic_category().message(errno)}};
}

/// A name beside the file that nothing else uses, cleared before and after use.
class Scratch {
public:
    explicit Scratch(const Path& file) : _path(file.string() + ".tmp") { ::unlink(_path.c_str()); }
    ~Scratch() { ::unlink(_path.c_str()); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    [[nodiscard]] const Path& path() const { return _path; }

    [[nodiscard]] std::optional<Failure> moveTo(const Path& file) const {
        const bool moved = systemCall([&] { return std::rename(_path.c_str(), file.c_str()); }) == 0;
        return moved ? std::nullopt : std::optional(lastFailure(file));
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

/// Opens a file or folder, writes the content and waits until the disk has it.
std::optional<Failure> writeAndSync(const Path& path, int flags, ByteView content) {
    const int descriptor = systemCall([&] { return ::open(path.c_str(), flags | O_CLOEXEC, FILE_MODE); });
    if (descriptor < 0) {
        return lastFailure(path);
    }
    const bool done = writeAll(descriptor, content) && systemCall([&] { return ::fsync(descriptor); }) == 0;
    std::optional<Failure> failure = done ? std::nullopt : std::optional(lastFailure(path));
    // Once the content is on the disk, a failure to close loses nothing.
    ::close(descriptor);
    return failure;
}

std::optional<Failure> writeNewFile(const Path& path, ByteView content) {
    return writeAndSync(path, O_WRONLY | O_CREAT | O_EXCL, content);
}

std::optional<Failure> makeFolder(const Path& folder) {
    std::error_code code;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, code);
    }
    if (!code) {
        return std::nullopt;
    }
    return Failure{code.value(), Error{"cannot create " + folder.string() + ": " + code.message()}};
}

std::optional<Failure> keepCopy(const Path& file, const Path& copy) {
    const Scratch scratch(copy);
    if (systemCall([&] { return ::link(file.c_str(), scratch.path().c_str()); }) != 0) {
        // Not every file system has links.
        const Result<Bytes> content = readFile(file, LARGEST_COPY);
        if (!content) {
            return Failure{EIO, content.error()};
        }
        if (std::optional<Failure> failed = writeNewFile(scratch.path(), *content)) {
            return failed;
        }
    }
    return scratch.moveTo(copy);
}

WriteTrouble troubleOf(int code) {
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteTrouble::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteTrouble::FolderReadOnly;
    case ENOTDIR:
    case EEXIST:
    case EISDIR:
        return WriteTrouble::FolderBlocked;
    default:
        return WriteTrouble::DiskFailed;
    }
}

/// What the writes have come to, for the game to tell the player.
struct Troubles {
    std::mutex mutex;
    std::optional<WriteTrouble> current;
    std::set<WriteTrouble> reported;
    /// The lesser mishaps that have been reported, each once.
    std::set<std::string> mentioned;

    void note(const std::optional<Failure>& failure) {
        const std::scoped_lock lock(mutex);
        if (!failure) {
            current.reset();
            return;
        }
        current = troubleOf(failure->code);
        if (reported.insert(*current).second) {
            warn("[LocalStore.flush] Not saved:", failure->error.message);
        }
    }

    /// A mishap that leaves the write done, told the first time only.
    void mention(const std::string& what, const Failure& failure) {
        const std::scoped_lock lock(mutex);
        if (mentioned.insert(what).second) {
            warn("[Disk.replace] " + what + ":", failure.error.message);
        }
    }
};

/// The writes of one file that wait for its thread.
struct FileQueue;

/// All that the writes share. The queues end first, once their threads have written all that they were given, as the
/// end of the program must wait for that, and those threads note their troubles to the end.
struct Writes {
    Troubles troubles;
    /// By the file that each serves. Only the thread that replaces files touches it.
    std::map<Path, std::unique_ptr<FileQueue>> queues;
};

Writes& writes() {
    static Writes instance;
    return instance;
}

Troubles& troubles() {
    return writes().troubles;
}

/// The new content is lasting before it takes the file's name, and the name before the write counts as done.
std::optional<Failure> writeInPlace(const Path& file, ByteView content, const Path& backup) {
    if (std::optional<Failure> failed = makeFolder(file.parent_path())) {
        return failed;
    }
    const Scratch scratch(file);
    if (std::optional<Failure> failed = writeNewFile(scratch.path(), content)) {
        return failed;
    }
    if (!backup.empty() && isFile(file)) {
        if (const std::optional<Failure> failed = keepCopy(file, backup)) {
            troubles().mention("No backup", *failed);
        }
    }
    if (std::optional<Failure> failed = scratch.moveTo(file)) {
        return failed;
    }
    if (const std::optional<Failure> failed = writeAndSync(file.parent_path() / ".", O_RDONLY | O_DIRECTORY, {})) {
        troubles().mention("Not on the disk yet", *failed);
    }
    return std::nullopt;
}

struct Job {
    Bytes content;
    Path backup;
    std::shared_ptr<Disk::Write> write;
};

struct FileQueue {
    std::mutex mutex;
    std::deque<Job> jobs;
    bool isServed = false;
    /// The thread that serves it, while there is one: the queue ends only once it has. Only the thread that
    /// replaces files touches it.
    std::future<void> server;

    FileQueue() = default;
    FileQueue(const FileQueue&) = delete;
    FileQueue& operator=(const FileQueue&) = delete;
    ~FileQueue() {
        if (server.valid()) {
            server.wait();
        }
    }
};

/// Writes the newest content of the file until there is none left to write.
void serve(const Path& file, FileQueue& queue) {
    while (true) {
        std::deque<Job> taken;
        {
            const std::scoped_lock lock(queue.mutex);
            if (queue.jobs.empty()) {
                queue.isServed = false;
                return;
            }
            taken.swap(queue.jobs);
        }
        const Job& newest = taken.back();
        const std::optional<Failure> failure = writeInPlace(file, newest.content, newest.backup);
        troubles().note(failure);
        const Result<> outcome = failure ? Result<>(failure->error) : Result<>{};
        for (const Job& job : taken) {
            job.write->finish(outcome);
        }
    }
}

std::map<Path, std::unique_ptr<FileQueue>>& queues() {
    return writes().queues;
}

} // namespace

std::string_view describe(WriteTrouble trouble) {
    switch (trouble) {
    case WriteTrouble::DiskFull:
        return "The disk is full";
    case WriteTrouble::FolderReadOnly:
        return "The folder cannot be written";
    case WriteTrouble::FolderBlocked:
        return "A file stands where the folder should be";
    case WriteTrouble::DiskFailed:
        break;
    }
    return "The disk reports an error";
}

bool Disk::Write::isDone() const {
    const std::scoped_lock lock(_mutex);
    return _outcome.has_value();
}

Result<> Disk::Write::outcome() const {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return _outcome.has_value(); });
    return *_outcome;
}

void Disk::Write::finish(const Result<>& outcome) {
    const std::scoped_lock lock(_mutex);
    _outcome = outcome;
    _finished.notify_all();
}

void Disk::setFaultSource(std::function<int()> faultSource) {
    finishSyncs();
    faults = std::move(faultSource);
}

std::shared_ptr<const Disk::Write> Disk::replace(const Path& file, Bytes content, const Path& backup) {
    std::unique_ptr<FileQueue>& slot = queues()[file];
    if (!slot) {
        slot = std::make_unique<FileQueue>();
    }
    FileQueue* const queue = slot.get(); // it outlives its thread
    auto write = std::make_shared<Write>();
    {
        const std::scoped_lock lock(queue->mutex);
        queue->jobs.push_back({std::move(content), backup, write});
        if (queue->isServed) {
            return write;
        }
        queue->isServed = true;
    }
    // A thread for each run of writes rather than one that waits for them, so that a forked process, which has no
    // other threads, still gets its files written.
    std::future<void> finished = std::move(queue->server);
    try {
        queue->server = std::async(std::launch::async, [file, queue] { serve(file, *queue); });
    } catch (const std::system_error&) {
        serve(file, *queue); // no thread to be had
    }
    return write;
}

void Disk::finishSyncs() {
    for (auto& [file, queue] : queues()) {
        if (queue->server.valid()) {
            queue->server.wait();
        }
    }
    queues().clear();
}

Result<> Disk::duplicate(const Path& file, const Path& copy) {
    const std::optional<Failure> failure = keepCopy(file, copy);
    return failure ? Result<>(failure->error) : Result<>{};
}

std::optional<WriteTrouble> Disk::trouble() {
    const std::scoped_lock lock(troubles().mutex);
    return troubles().current;
}

void Disk::forgetTrouble() {
    const std::scoped_lock lock(troubles().mutex);
    troubles().current.reset();
    troubles().reported.clear();
    troubles().mentioned.clear();
}

} // namespace platform::storage
