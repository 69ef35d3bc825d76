#include "platform/amf/Reader.hpp"
#include "platform/amf/Traits.hpp"
#include "platform/amf/Writer.hpp"
#include "tests/fuzz/SoundInput.hpp"

#include <cstdlib>

namespace amf = platform::amf;

platform::Bytes fuzz::soundInput() {
    const amf::Value record = amf::Object{amf::registerClassAlias("fuzz.Record", {"name", "size"}), {"rex", 1.5}};
    const amf::Dictionary files{{{"rex", platform::Bytes{1, 2, 3}}}};
    return amf::encode(amf::Array{{record, record, files, -300, true, amf::Value()}});
}

/// Any bytes give an error or a value, and a value survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto value = amf::decode({data, size})) {
        const platform::Bytes written = amf::encode(*value);
        const auto again = amf::decode(written);
        if (!again || amf::encode(*again) != written) {
            std::abort();
        }
    }
    return 0;
}
