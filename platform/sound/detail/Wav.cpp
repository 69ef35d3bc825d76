/*
 * Converts between the bytes of a WAV file and 16-bit PCM in memory. Reading checks the file
 * header, finds the format and data chunks wherever they stand, and brings integer samples of 8 to
 * 32 bits to 16. Writing lays down one fixed layout: a format chunk, then 16-bit samples. Both go
 * through small helpers that take numbers lowest byte first, whatever the machine's own byte
 * order.
 */
#include "platform/sound/detail/Wav.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

namespace platform::sound {
namespace {

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t FORMAT_SIZE = 16;
constexpr std::uint32_t INTEGER_ENCODING = 1;

// The lower bound also limits how far resampling can swell a file.
constexpr long MIN_RATE = 8000;
constexpr long MAX_RATE = 192000;

// The caller must make sure that the tag's bytes lie within `bytes`, since `subspan` does not
// check.
bool hasTag(ByteView bytes, std::size_t at, std::string_view tag) {
    return std::ranges::equal(bytes.subspan(at, tag.size()), tag);
}

std::uint32_t readNumber(ByteView bytes, std::size_t at, std::size_t size) {
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < size; ++index) {
        number |= static_cast<std::uint32_t>(bytes[at + index]) << (8 * index);
    }
    return number;
}

void writeNumber(Bytes& bytes, std::size_t number, std::size_t size) {
    for (std::size_t index = 0; index < size; ++index) {
        bytes.push_back(static_cast<std::uint8_t>(number >> (8 * index)));
    }
}

void writeTag(Bytes& bytes, std::string_view tag) {
    for (const char letter : tag) {
        bytes.push_back(static_cast<std::uint8_t>(letter));
    }
}

std::optional<ByteView> findChunk(ByteView bytes, std::string_view tag) {
    for (std::size_t at = FILE_HEADER_SIZE; at + CHUNK_HEADER_SIZE <= bytes.size();) {
        const std::size_t body = at + CHUNK_HEADER_SIZE;
        // A size that runs past the end is cut to the bytes there are, which also keeps `at` from
        // wrapping round.
        const std::size_t size = std::min<std::size_t>(readNumber(bytes, at + 4, 4), bytes.size() - body);
        if (hasTag(bytes, at, tag)) {
            return bytes.subspan(body, size);
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: a body of 5
        // bytes at 20 puts the next chunk at 26.
        at = body + size + size % 2;
    }
    return std::nullopt;
}

/// Keeps the top 16 bits. Only 8-bit samples are unsigned.
std::int16_t readSample(ByteView data, std::size_t at, std::size_t width) {
    // Silence is 128 here: 128 becomes 0, 0 becomes -32768 and 255 becomes 32512.
    if (width == 1) {
        return static_cast<std::int16_t>((data[at] - 128) * 256);
    }
    // The highest bytes come last, so a 24-bit sample at offset 6 is read from bytes 7 and 8.
    return static_cast<std::int16_t>(readNumber(data, at + width - 2, 2));
}

} // namespace

Result<Pcm> readWav(ByteView bytes) {
    if (bytes.size() < FILE_HEADER_SIZE || !hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE")) {
        return Error{"not a WAV file"};
    }
    const auto format = findChunk(bytes, "fmt ");
    const auto data = findChunk(bytes, "data");
    if (!format || format->size() < FORMAT_SIZE || !data) {
        return Error{"the WAV file lacks its format or its samples"};
    }

    Pcm pcm{.channels = static_cast<int>(readNumber(*format, 2, 2)), .rate = readNumber(*format, 4, 4)};
    const std::size_t bits = readNumber(*format, 14, 2);
    const bool isSupported = readNumber(*format, 0, 2) == INTEGER_ENCODING &&
                             (pcm.channels == 1 || pcm.channels == 2) && pcm.rate >= MIN_RATE && pcm.rate <= MAX_RATE &&
                             (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isSupported) {
        return Error{"the WAV file's sample format is not supported"};
    }

    const std::size_t width = bits / 8;
    // Only whole frames count: 10 bytes of 16-bit stereo give 10 / 4 * 2 = 4 samples, and the last
    // 2 bytes are dropped. The check above keeps the divisor from being zero.
    pcm.samples.resize(data->size() / (width * pcm.channels) * pcm.channels);
    for (std::size_t index = 0; index < pcm.samples.size(); ++index) {
        pcm.samples[index] = readSample(*data, index * width, width);
    }
    return pcm;
}

Bytes writeWav(const Pcm& pcm) {
    constexpr std::size_t WIDTH = sizeof(std::int16_t);
    const std::size_t frameSize = WIDTH * pcm.channels;
    const std::size_t dataSize = WIDTH * pcm.samples.size();
    const std::size_t fileSize = FILE_HEADER_SIZE + 2 * CHUNK_HEADER_SIZE + FORMAT_SIZE + dataSize;

    Bytes bytes;
    bytes.reserve(fileSize);
    writeTag(bytes, "RIFF");
    // The size leaves out the tag before it and its own four bytes: with 100 bytes of samples the
    // file has 144, and 136 stands here.
    writeNumber(bytes, fileSize - CHUNK_HEADER_SIZE, 4);
    writeTag(bytes, "WAVE");

    writeTag(bytes, "fmt ");
    writeNumber(bytes, FORMAT_SIZE, 4);
    writeNumber(bytes, INTEGER_ENCODING, 2);
    writeNumber(bytes, pcm.channels, 2);
    writeNumber(bytes, pcm.rate, 4);
    writeNumber(bytes, pcm.rate * frameSize, 4);
    writeNumber(bytes, frameSize, 2);
    writeNumber(bytes, WIDTH * 8, 2);

    writeTag(bytes, "data");
    // Two-byte samples keep this size even, so no pad byte has to follow them.
    writeNumber(bytes, dataSize, 4);
    for (const std::int16_t sample : pcm.samples) {
        writeNumber(bytes, static_cast<std::uint16_t>(sample), WIDTH);
    }
    return bytes;
}

} // namespace platform::sound
