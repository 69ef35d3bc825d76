/*
 * Hands each input to libFuzzer's own mutator, after replacing it with the target's sound input
 * when the seed is a multiple of 64, such as 128.
 */
#include "tests/fuzz/SoundInput.hpp"

#include <algorithm>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr unsigned MUTATIONS_PER_FRESH_START = 64;
    static const platform::Bytes sound = fuzz::soundInput();
    // A sound input larger than `maxSize` would overrun the buffer, so it is then skipped.
    if (seed % MUTATIONS_PER_FRESH_START == 0 && sound.size() <= maxSize) {
        size = std::ranges::copy(sound, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
