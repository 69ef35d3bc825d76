/*
 * Makes a uniquely named folder under the system's temporary folder and removes it with the
 * object.
 */
#include "tests/support/TempFolder.hpp"

#include "platform/storage/Disk.hpp"

#include <cstdlib>
#include <fstream>

namespace test {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "hurlafossil-test-XXXXXX";
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and `pattern` holds
    // the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Couldn't make a temporary folder");
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    platform::storage::Disk::finishSyncs(); // no write of the store outlives its folder
    // The overload with an error code doesn't throw, which would end the program here in a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::write(const std::filesystem::path& name, std::string_view content) const {
    const auto file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

} // namespace test
