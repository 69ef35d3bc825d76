#include "platform/host/Application.hpp"

namespace platform::host {

std::string_view Application::version() {
    return HAF_VERSION;
}

std::filesystem::path Application::dataFolder(const std::filesystem::path& programFolder,
                                              const std::filesystem::path& fromProgram) {
    const std::filesystem::path installed = (programFolder / fromProgram).lexically_normal();
    std::error_code ignored;
    return std::filesystem::is_directory(installed / "assets", ignored) ? installed : programFolder;
}

} // namespace platform::host
