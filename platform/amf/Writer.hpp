#pragma once

#include "platform/amf/Value.hpp"
#include "platform/core/Bytes.hpp"

namespace platform::amf {

/// Writes AMF3 values and raw fields, one after another.
class Writer {
public:
    /// One value, with reference tables of its own. Equal strings, shared traits and copies of one compound value are
    /// written once. An integer beyond 29 bits is written as a double. An object that does not fit its traits raises
    /// `std::logic_error`.
    void writeValue(const Value& value);
    /// One raw byte, 1 or 0.
    void writeBoolean(bool flag);
    /// A raw big-endian 32-bit float.
    void writeFloat(float number);

    [[nodiscard]] const Bytes& bytes() const { return _bytes; }

private:
    Bytes _bytes;
};

/// The bytes of one value.
[[nodiscard]] Bytes encode(const Value& value);

} // namespace platform::amf
