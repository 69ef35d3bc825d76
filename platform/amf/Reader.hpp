#pragma once

#include "platform/amf/Value.hpp"
#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"

namespace platform::amf {

/// Reads AMF3 values and raw fields, one after another, from bytes that must outlive it.
///
/// Reads every type of the format but externalised objects, whose content only their own class can tell apart from
/// what follows: those are errors. Any bytes at all are safe to read: memory grows only with what is really there.
/// Values that hold themselves or nest more than 128 deep are errors too.
class Reader {
public:
    explicit Reader(ByteView bytes) : _rest(bytes) {}

    /// One value, with reference tables of its own.
    [[nodiscard]] Result<Value> readValue();
    /// One raw byte; anything but 0 is true.
    [[nodiscard]] Result<bool> readBoolean();
    /// A raw big-endian 32-bit float.
    [[nodiscard]] Result<float> readFloat();

    [[nodiscard]] std::size_t bytesAvailable() const { return _rest.size(); }

private:
    ByteView _rest;
};

/// The value at the start of the bytes.
[[nodiscard]] Result<Value> decode(ByteView bytes);

} // namespace platform::amf
