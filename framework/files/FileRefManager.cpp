/*
 * Moves the bytes it is given into the desktop's save call, keeping nothing itself.
 */
#include "framework/files/FileRefManager.hpp"

#include "platform/host/Desktop.hpp"

namespace com::pellbrook::files {

void FileRefManager::save(Bytes bytes, std::string_view name) {
    host::Desktop::saveFile(std::move(bytes), name);
}

} // namespace com::pellbrook::files
