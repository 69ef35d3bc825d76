#include "platform/storage/Disk.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/storage/AtomicReplace.hpp"
#include "platform/storage/Files.hpp"

#include <cerrno>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <system_error>

namespace platform::storage {

namespace {

/// The error number of a write that has no folder to go to.
constexpr int NO_FOLDER = -1;

WriteTrouble troubleOf(int code) {
    switch (code) {
    case NO_FOLDER:
        return WriteTrouble::NoFolder;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteTrouble::DiskFull;
    case EROFS:
        return WriteTrouble::DiskReadOnly;
    case EACCES:
    case EPERM:
        return WriteTrouble::FolderReadOnly;
    case ENOTDIR:
        return WriteTrouble::FolderBlocked;
    case ENOENT:
        return WriteTrouble::FolderMissing;
    case EISDIR:
        return WriteTrouble::FileBlocked;
    case ENOMEM:
        return WriteTrouble::OutOfMemory;
    default:
        return WriteTrouble::DiskFailed;
    }
}

/// What the writes have come to, file by file, for the game to tell the player.
class Troubles {
public:
    void note(const Path& file, const Replaced& replaced, const Bytes& content) {
        const std::scoped_lock lock(_mutex);
        for (const Mishap& mishap : replaced.mishaps) {
            if (_mentioned.insert(mishap.kind).second) {
                warn("[Disk.replace] " + mishap.kind + ":", mishap.message);
            }
        }
        Known& known = _files[file];
        if (!replaced.failure) {
            known.state.trouble.reset();
            known.trusted = content;
            return;
        }
        known.state.trouble = troubleOf(replaced.failure->code);
        ++known.state.failures;
        if (_reported.insert(*known.state.trouble).second) {
            warn("[LocalStore.flush] Not saved:", replaced.failure->error.message);
        }
    }

    void trust(const Path& file, Bytes content) {
        const std::scoped_lock lock(_mutex);
        _files[file].trusted = std::move(content);
    }

    [[nodiscard]] std::optional<Bytes> trusted(const Path& file) {
        const std::scoped_lock lock(_mutex);
        const auto found = _files.find(file);
        return found == _files.end() ? std::nullopt : found->second.trusted;
    }

    [[nodiscard]] Disk::State state(const Path& file) {
        const std::scoped_lock lock(_mutex);
        const auto found = _files.find(file);
        return found == _files.end() ? Disk::State{} : found->second.state;
    }

    void forget() {
        const std::scoped_lock lock(_mutex);
        _files.clear();
        _reported.clear();
        _mentioned.clear();
    }

private:
    struct Known {
        Disk::State state;
        /// What the file holds as far as this program knows it to be good.
        std::optional<Bytes> trusted;
    };

    std::mutex _mutex;
    std::map<Path, Known> _files;
    std::set<WriteTrouble> _reported;
    /// The lesser mishaps that have been reported, each once.
    std::set<std::string> _mentioned;
};

/// All that the writes share. The queues end first, once their threads have written all that they were given, as the
/// end of the program must wait for that, and those threads note their troubles to the end.
struct Writes {
    Troubles troubles;
    /// By the file that each serves. Only the thread that replaces files touches it.
    std::map<Path, std::unique_ptr<WriteQueue>> queues;
};

Writes& writes() {
    static Writes instance;
    return instance;
}

Troubles& troubles() {
    return writes().troubles;
}

Failure failureOf(const Path& file, std::string_view what, int code) {
    return {code, Error{"cannot write " + file.string() + ": " + std::string(what)}};
}

/// A replace of the file, with whatever it raises as its failure.
Replaced attemptReplace(const Path& file, const Path& backup, const Bytes& content) {
    if (file.empty()) {
        return {.failure = Failure{NO_FOLDER, Error{"cannot save: there is no home folder"}}};
    }
    try {
        const std::optional<Bytes> trusted = troubles().trusted(file);
        return replaceFile(
            {.file = file, .content = content, .backup = backup, .trusted = trusted ? &*trusted : nullptr});
    } catch (const std::bad_alloc&) {
        return {.failure = failureOf(file, "there is not enough memory", ENOMEM)};
    } catch (const std::system_error& error) {
        return {.failure = failureOf(file, error.what(), error.code().value())};
    } catch (const std::exception& error) {
        return {.failure = failureOf(file, error.what(), EIO)};
    }
}

/// One write of a file, on its thread. Whatever goes wrong is noted as the file's trouble.
Result<> write(const Path& file, const Path& backup, const Bytes& content) {
    const Replaced replaced = attemptReplace(file, backup, content);
    troubles().note(file, replaced, content);
    return replaced.failure ? Result<>(replaced.failure->error) : Result<>{};
}

std::map<Path, std::unique_ptr<WriteQueue>>& queues() {
    return writes().queues;
}

} // namespace

std::string_view describe(WriteTrouble trouble) {
    switch (trouble) {
    case WriteTrouble::NoFolder:
        return "There is no home folder to save in";
    case WriteTrouble::DiskFull:
        return "The disk is full";
    case WriteTrouble::DiskReadOnly:
        return "The disk is read-only";
    case WriteTrouble::FolderReadOnly:
        return "The folder cannot be written";
    case WriteTrouble::FolderBlocked:
        return "A file stands where the folder should be";
    case WriteTrouble::FolderMissing:
        return "The folder is gone";
    case WriteTrouble::FileBlocked:
        return "A folder stands where the save should be";
    case WriteTrouble::OutOfMemory:
        return "There is not enough memory";
    case WriteTrouble::DiskFailed:
        break;
    }
    return "The disk reports an error";
}

void Disk::setFaultSource(std::function<int()> faultSource) {
    finishSyncs();
    setSystemCallFaults(std::move(faultSource));
}

std::shared_ptr<const Disk::Write> Disk::replace(const Path& file, Bytes content, const Path& backup) {
    std::unique_ptr<WriteQueue>& queue = queues()[file];
    if (!queue) {
        // A file's backup is the one named at its first replace.
        queue =
            std::make_unique<WriteQueue>([file, backup](const Bytes& newest) { return write(file, backup, newest); });
    }
    return queue->push(std::move(content));
}

void Disk::trust(const Path& file, Bytes content) {
    troubles().trust(file, std::move(content));
}

void Disk::finishSyncs() {
    queues().clear(); // each ends once its thread has
}

void Disk::finishWrites(const Path& file) {
    if (const auto found = queues().find(file); found != queues().end()) {
        found->second->wait();
    }
}

Result<> Disk::duplicate(const Path& file, const Path& copy) {
    const std::optional<Failure> failure = keepCopy(file, copy);
    return failure ? Result<>(failure->error) : Result<>{};
}

Disk::State Disk::state(const Path& file) {
    return troubles().state(file);
}

void Disk::forgetTrouble() {
    troubles().forget();
}

} // namespace platform::storage
