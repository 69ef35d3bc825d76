#pragma once

/// What the reader and the writer both know of the wire format.

#include <cstdint>

namespace platform::amf {

enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorOfInts = 0x0D,
    VectorOfUints = 0x0E,
    VectorOfDoubles = 0x0F,
    VectorOfObjects = 0x10,
    Dictionary = 0x11,
};

/// Integers, lengths and references take one to four bytes and hold 29 bits.
constexpr std::uint32_t U29_LIMIT = 1U << 29U;
constexpr std::int32_t MAX_INTEGER = (1 << 28) - 1;
constexpr std::int32_t MIN_INTEGER = -(1 << 28);
constexpr std::uint32_t MORE_BYTES = 0x80;
constexpr std::uint32_t SEVEN_BITS = 0x7F;

/// The low bits of the number that opens a string or a compound value. Without `INLINE` the rest is a reference.
constexpr std::uint32_t INLINE = 1;
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALISED = 4;
constexpr std::uint32_t DYNAMIC = 8;
constexpr std::uint32_t TRAITS_INDEX_SHIFT = 2;
constexpr std::uint32_t MEMBER_COUNT_SHIFT = 4;

} // namespace platform::amf
