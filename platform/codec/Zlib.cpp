/*
 * Packs and unpacks whole zlib streams in memory. compress works in one call on a buffer sized for
 * the worst case, while uncompress, which cannot know the size beforehand, inflates in steps into
 * a growing buffer and stops once the limit is passed.
 */
#include "platform/codec/Zlib.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace platform::codec {

namespace {

constexpr std::size_t FIRST_BUFFER_SIZE = 16384;
constexpr std::size_t MAX_STEP = std::numeric_limits<uInt>::max();

} // namespace

Bytes compress(ByteView bytes) {
    uLongf size = compressBound(bytes.size());
    Bytes stream(size);
    if (compress2(stream.data(), &size, bytes.data(), bytes.size(), Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::bad_alloc();
    }
    stream.resize(size);
    return stream;
}

Result<Bytes> uncompress(ByteView stream, std::size_t maxSize) {
    z_stream inflater{};
    if (stream.size() > MAX_STEP || inflateInit(&inflater) != Z_OK) {
        return Error{"the zlib stream cannot be read"};
    }
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&inflater, inflateEnd);
    inflater.next_in = stream.data();
    inflater.avail_in = static_cast<uInt>(stream.size());

    Bytes content;
    int status = Z_OK;
    while (status == Z_OK && inflater.total_out <= maxSize) {
        // The buffer starts at 16384 bytes and doubles as it fills, up to the limit. With maxSize
        // 10 the room is 11, and a stream that fills it is too long. Adding the 1 last keeps a
        // very large maxSize from overflowing.
        const std::size_t done = inflater.total_out;
        // One byte of room beyond the limit tells a stream that just fits from one that is too long.
        const std::size_t room = std::min({std::max(done, FIRST_BUFFER_SIZE) - 1, maxSize - done, MAX_STEP - 1}) + 1;
        content.resize(done + room);
        // Set anew in each round, as resize may have moved the buffer.
        inflater.next_out = content.data() + done;
        inflater.avail_out = static_cast<uInt>(room);
        status = inflate(&inflater, Z_NO_FLUSH);
    }
    if (inflater.total_out > maxSize) {
        return Error{"the zlib stream holds too much"};
    }
    // A stream cut short ends here too: with no input left, inflate reports Z_BUF_ERROR.
    if (status != Z_STREAM_END) {
        return Error{"the zlib stream is damaged"};
    }
    content.resize(inflater.total_out);
    return content;
}

} // namespace platform::codec
