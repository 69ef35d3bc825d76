#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"

#include <cstddef>

namespace platform::codec {

constexpr std::size_t MAX_UNCOMPRESSED_SIZE = std::size_t{256} << 20U;

/// The bytes as one zlib stream. The same bytes always give the same stream.
[[nodiscard]] Bytes compress(ByteView bytes);

/// The content of one zlib stream; an error if the stream is damaged, cut short or holds more than `maxSize` bytes.
[[nodiscard]] Result<Bytes> uncompress(ByteView stream, std::size_t maxSize = MAX_UNCOMPRESSED_SIZE);

} // namespace platform::codec
