#pragma once

#include <filesystem>
#include <string_view>

namespace test {

/// A fresh folder that is removed, with all it holds, when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

    /// Writes a file below the folder, making the folders on the way.
    void write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path _path;
};

} // namespace test
