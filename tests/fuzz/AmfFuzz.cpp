#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"

#include <cstdlib>

/// Any bytes give an error or a value, and a value survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace amf = platform::amf;
    if (const auto value = amf::decode({data, size})) {
        const platform::Bytes written = amf::encode(*value);
        const auto again = amf::decode(written);
        if (!again || amf::encode(*again) != written) {
            std::abort();
        }
    }
    return 0;
}
