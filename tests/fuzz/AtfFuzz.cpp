#include "platform/gpu/Atf.hpp"
#include "tests/fuzz/SoundInput.hpp"

#include <cstdlib>

platform::Bytes fuzz::soundInput() {
    return platform::gpu::writeAtf({.width = 8, .height = 4, .blocks = platform::Bytes(32, 0x5A)});
}

/// Whatever is read must decode, and survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform::gpu;
    if (const auto image = readAtf({data, size})) {
        const auto again = readAtf(writeAtf(*image));
        if (!again || decodeDxt5(*again) != decodeDxt5(*image)) {
            std::abort();
        }
    }
    return 0;
}
