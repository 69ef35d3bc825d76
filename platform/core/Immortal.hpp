#pragma once

#include <array>
#include <cstddef>
#include <new>

namespace platform {

/// The one process-wide `T` (for each `Owner`), made at first use and never destroyed. For registries that objects
/// leave in their destructors, which at exit may run after those of ordinary statics.
template <typename T, typename Owner = T>
[[nodiscard]] T& immortal() {
    alignas(T) static std::array<std::byte, sizeof(T)> storage;
    static T& object = *new (storage.data()) T();
    return object;
}

} // namespace platform
