#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& file);

/// Makes the folders on the way and replaces the file in one step. Raises `std::runtime_error` when it cannot.
void writeFile(const std::filesystem::path& file, std::string_view content);

/// Sixteen hexadecimal digits that are the same on every machine.
[[nodiscard]] std::string hashOf(std::string_view content);

} // namespace bake
