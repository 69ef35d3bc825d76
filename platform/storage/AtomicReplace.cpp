#include "platform/storage/AtomicReplace.hpp"

#include "platform/storage/Files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform::storage {

namespace {

constexpr mode_t FILE_MODE = 0644;
/// The largest file copied by reading it whole where a link cannot be made. The files kept are records, far smaller;
/// a damaged one may be anything.
constexpr std::uintmax_t LARGEST_COPY = std::uintmax_t{64} << 20U;
/// As many links as the system follows in one path.
constexpr int MOST_LINKS = 40;
constexpr std::string_view SCRATCH_EXTENSION = ".tmp";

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

Failure lastFailure(const Path& path) {
    return {errno, Error{"cannot write " + path.string() + ": " + std::generic_category().message(errno)}};
}

/// A name beside the file that no other writer uses, this process's own or another's, and that is gone after use.
class Scratch {
public:
    explicit Scratch(const Path& file)
        : _path(file.string() + '.' + std::to_string(::getpid()) + '-' + std::to_string(++_made) +
                std::string(SCRATCH_EXTENSION)) {}
    ~Scratch() { ::unlink(_path.c_str()); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    [[nodiscard]] const Path& path() const { return _path; }

    [[nodiscard]] std::optional<Failure> moveTo(const Path& file) const {
        const bool moved = systemCall([&] { return std::rename(_path.c_str(), file.c_str()); }) == 0;
        return moved ? std::nullopt : std::optional(lastFailure(file));
    }

private:
    static inline std::atomic<unsigned> _made = 0;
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
    // A file in the way is told as such, whichever of the two the system says.
    const int kind = code.value() == EEXIST ? ENOTDIR : code.value();
    return Failure{kind, Error{"cannot create " + folder.string() + ": " + code.message()}};
}

/// The file that a name stands for: itself, or the end of the symbolic links that start there.
std::optional<Path> linkTarget(const Path& file) {
    Path target = file;
    std::error_code code;
    for (int hop = 0; hop < MOST_LINKS; ++hop) {
        if (!std::filesystem::is_symlink(target, code)) {
            return target;
        }
        const Path next = std::filesystem::read_symlink(target, code);
        if (code) {
            return std::nullopt;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return std::nullopt;
}

bool holds(const Path& file, const Bytes& content) {
    const Result<Bytes> bytes = readFile(file, content.size());
    return bytes && *bytes == content;
}

/// Keeps what the file holds now: in the backup if it is known to be good, and otherwise aside, for a person to look
/// into, as neither good nor this program's.
void keepOldContent(const Path& file, const Replacement& replacement, Replaced& replaced) {
    if (!isFile(file)) {
        return;
    }
    if (replacement.trusted != nullptr && holds(file, *replacement.trusted)) {
        if (replacement.backup.empty()) {
            return;
        }
        if (std::optional<Failure> failed = keepCopy(file, replacement.backup)) {
            replaced.mishaps.push_back({"No backup", failed->error.message});
        }
        return;
    }
    const Path aside = replacement.file.string() + ".damaged";
    const std::string about = replacement.file.string() + " holds what this game did not write";
    if (const std::optional<Failure> failed = keepCopy(file, aside)) {
        replaced.mishaps.push_back({"Not kept", about + ", and " + failed->error.message});
    } else {
        replaced.mishaps.push_back({"Kept aside", about + "; it is kept as " + aside.string()});
    }
}

} // namespace

void setSystemCallFaults(std::function<int()> faultSource) {
    faults = std::move(faultSource);
}

Replaced replaceFile(const Replacement& replacement) {
    Replaced replaced;
    const std::optional<Path> target = linkTarget(replacement.file);
    if (!target) {
        errno = ELOOP;
        replaced.failure = lastFailure(replacement.file);
        return replaced;
    }
    // A link's target lies where its owner put it: only the record's own folder is made.
    if (*target == replacement.file) {
        if (std::optional<Failure> failed = makeFolder(replacement.file.parent_path())) {
            replaced.failure = std::move(failed);
            return replaced;
        }
    }
    const Scratch scratch(*target);
    if (std::optional<Failure> failed = writeNewFile(scratch.path(), replacement.content)) {
        replaced.failure = std::move(failed);
        return replaced;
    }
    keepOldContent(*target, replacement, replaced);
    if (std::optional<Failure> failed = scratch.moveTo(*target)) {
        replaced.failure = std::move(failed);
        return replaced;
    }
    if (std::optional<Failure> failed = writeAndSync(target->parent_path() / ".", O_RDONLY | O_DIRECTORY, {})) {
        replaced.mishaps.push_back({"Not on the disk yet", failed->error.message});
    }
    return replaced;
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

bool isScratchName(const std::string& name) {
    if (!name.ends_with(SCRATCH_EXTENSION)) {
        return false;
    }
    const std::string stem = name.substr(0, name.size() - SCRATCH_EXTENSION.size());
    const std::size_t dot = stem.rfind('.');
    const std::size_t dash = stem.rfind('-');
    if (dot == std::string::npos || dash == std::string::npos || dash < dot + 2 || dash + 1 == stem.size()) {
        return false;
    }
    const auto isNumber = [&](std::size_t from, std::size_t to) {
        return stem.find_first_not_of("0123456789", from) >= to;
    };
    return isNumber(dot + 1, dash) && isNumber(dash + 1, stem.size());
}

} // namespace platform::storage
