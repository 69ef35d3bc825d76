#pragma once

/// Addresses name files in the application folder wherever it is installed: "app:/assets/mega%20dig.mp3".

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::storage {

constexpr std::string_view APP_PREFIX = "app:/";

/// The folder that holds the running program, unless another has been set.
[[nodiscard]] const std::filesystem::path& applicationFolder();
void setApplicationFolder(std::filesystem::path folder);

/// A UTF-8 path as it stands in an address. Letters, digits and @*_+-./ are kept; any other character becomes %XX,
/// or %uXXXX from code 256 on.
[[nodiscard]] std::string escapePath(std::string_view path);

/// The file that an address names. A text without `APP_PREFIX` is a native path already.
[[nodiscard]] std::filesystem::path resolveAddress(std::string_view address);

} // namespace platform::storage
