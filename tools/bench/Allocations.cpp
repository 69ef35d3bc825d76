/*
 * Replaces the global `new` and `delete` so that each thread counts its own allocations.
 */
#include "tools/bench/Allocations.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local long count = 0;

} // namespace

long bench::allocationCount() {
    return count;
}

void* operator new(std::size_t size) {
    ++count;
    // malloc(0) may return null, which would look like a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
