#include "platform/core/Heap.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

void prepareHeap() {
#ifdef __GLIBC__
    constexpr int LARGEST_BLOCK = 32 << 20;
    // Address space only: none of it is memory until it is used.
    constexpr int ROOM = 512 << 20;
    mallopt(M_ARENA_MAX, 1); // so that what a worker frees serves the main thread, and the other way round
    mallopt(M_MMAP_THRESHOLD, LARGEST_BLOCK);
    mallopt(M_TOP_PAD, ROOM);
    mallopt(M_TRIM_THRESHOLD, 2 * ROOM);

    char* const oldEnd = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(LARGEST_BLOCK / 2); // makes the heap grow now
    std::free(block);
    char* const start = oldEnd - reinterpret_cast<std::uintptr_t>(oldEnd) % getpagesize();
    madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
#endif
}

} // namespace platform
