#pragma once

#include "framework/Prelude.hpp"

#include <string_view>

namespace com::pellbrook::files {

/// Offers a file to the player through the save dialog.
class FileRefManager {
public:
    FileRefManager() = delete;

    /// Returns at once; `name` is the suggested file name.
    static void save(Bytes bytes, std::string_view name = {});
};

} // namespace com::pellbrook::files
