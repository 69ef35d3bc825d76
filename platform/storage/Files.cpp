/*
 * Reads, writes, lists and removes whole files through std::filesystem and C stdio. The filesystem
 * calls fill an error_code, so trouble comes back as false, a shorter list, or an Error that names
 * the action, the path and the reason. Writing first makes the folders above the file, and listing
 * keeps regular files only. No state is kept between calls.
 */
#include "platform/storage/Files.hpp"

#include "platform/core/Diagnostics.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace platform::storage {

namespace {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The default code is read from errno at each call, so call this straight after the C call that
// failed, before another can change errno.
Error failure(std::string_view action, const Path& path, std::error_code code = {errno, std::generic_category()}) {
    return Error{"cannot " + std::string(action) + ' ' + path.string() + ": " + code.message()};
}

} // namespace

bool exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool isFile(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

Result<Bytes> readFile(const Path& path, std::uintmax_t limit) {
    trace("[Files.readFile]", path.string());
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        return failure("read", path, code);
    }
    if (size > limit) {
        return Error{"cannot read " + path.string() + ": it holds " + std::to_string(size) + " bytes, more than " +
                     std::to_string(limit)};
    }
    Bytes bytes(size);
    const OpenFile file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file || (size > 0 && std::fread(bytes.data(), 1, size, file.get()) != size)) {
        return failure("read", path);
    }
    return bytes;
}

Result<> writeFile(const Path& path, ByteView bytes) {
    if (Result<> created = createFolder(path.parent_path()); !created) {
        return created;
    }
    OpenFile file(std::fopen(path.c_str(), "wbe"), std::fclose);
    // After a short write the deleter closes the file. After a full one, release() takes the file
    // from the deleter so that it is closed just once, and the result counts because buffered
    // bytes may fail to go out only then.
    if (!file || (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) ||
        std::fclose(file.release()) != 0) {
        return failure("write", path);
    }
    return {};
}

Result<> createFolder(const Path& path) {
    std::error_code code;
    // A bare file name such as `a.txt` has an empty parent, which needs no folder and counts as
    // made.
    if (!path.empty()) {
        std::filesystem::create_directories(path, code);
    }
    return code ? failure("create", path, code) : Result<>{};
}

Result<> removeFile(const Path& path) {
    std::error_code code;
    // A file that is already gone sets no code, so removing it succeeds.
    std::filesystem::remove(path, code);
    return code ? failure("remove", path, code) : Result<>{};
}

std::vector<std::string> listFiles(const Path& folder) {
    std::vector<std::string> names;
    std::error_code code;
    // An error midway ends the walk, and the names found so far are returned.
    for (std::filesystem::recursive_directory_iterator entry(folder, code), end; !code && entry != end;
         entry.increment(code)) {
        if (isFile(entry->path())) {
            names.push_back(entry->path().lexically_relative(folder).generic_string());
        }
    }
    std::ranges::sort(names);
    return names;
}

} // namespace platform::storage
