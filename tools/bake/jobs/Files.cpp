/*
 * Reads files whole, replaces them through a neighbouring file that is renamed, and hashes content
 * for the stamps.
 */
#include "tools/bake/jobs/Files.hpp"

#include "platform/storage/Files.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace bake {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    const auto bytes = platform::storage::readFile(file);
    return bytes ? std::optional<std::string>(platform::asText(*bytes)) : std::nullopt;
}

void writeFile(const std::filesystem::path& file, std::string_view content) {
    // The rename below would put a plain file in the place of a device or a pipe.
    if (std::filesystem::is_other(file)) {
        throw std::runtime_error("cannot write " + file.string() + ": it is not a regular file");
    }
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    const std::filesystem::path unfinished = file.string() + ".part";
    std::ofstream stream(unfinished, std::ios::binary);
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes, so a write that fails only at that point still shows in the stream's state,
    // and the old file stays.
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(unfinished, file);
}

std::string hashOf(std::string_view content) {
    constexpr std::uint64_t FNV_BASIS = 0xcbf29ce484222325;
    constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
    // Empty content keeps this value, which tells it apart from a missing file, for which
    // `currentHash` gives an empty text.
    std::uint64_t hash = FNV_BASIS;
    for (const char byte : content) {
        // Without the cast, a byte such as 0xE9 would be sign-extended where `char` is signed, and
        // the hash would depend on the machine.
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * FNV_PRIME;
    }
    return fmt::format("{:016x}", hash);
}

} // namespace bake
