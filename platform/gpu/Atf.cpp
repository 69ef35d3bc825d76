/// An ATF file begins with "ATF" and then, in its newer form, three reserved bytes, 0xFF, a version and a 32-bit
/// length; in its older form only a 24-bit length. The format, the logarithms of the two sides and the number of mip
/// levels follow, a byte each. Every level then holds one chunk for each kind of GPU, DXT first, each after its length.
/// All lengths are big-endian.

#include "platform/gpu/Atf.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace platform::gpu {
namespace {

constexpr std::string_view SIGNATURE = "ATF";
constexpr std::size_t MARKER_OFFSET = 6;
constexpr std::uint8_t NEWER_FORM_MARKER = 0xFF;
constexpr std::uint8_t VERSION = 2;
constexpr std::uint8_t FORMAT_RAW_WITH_ALPHA = 5;
constexpr std::size_t DESCRIPTION_SIZE = 4;
constexpr int OTHER_GPU_CHUNKS = 2;
constexpr int MAX_SIDE_LOG2 = 12;

constexpr int BLOCK_SIDE = 4;
constexpr std::size_t BLOCK_BYTES = 16;

// Rounds up, so a side of 1 or 2 texels still takes a whole block.
int blocksAlong(int texels) {
    return (texels + BLOCK_SIDE - 1) / BLOCK_SIDE;
}

// An image of 8 by 2 texels takes 16 * 2 * 1 = 32 bytes.
std::size_t blockBytesOf(const AtfImage& image) {
    return BLOCK_BYTES * blocksAlong(image.width) * blocksAlong(image.height);
}

/// The bytes after a length field at `offset`, if as many are there.
std::optional<ByteView> chunkAt(ByteView data, std::size_t offset, std::size_t lengthBytes) {
    if (data.size() < offset + lengthBytes) {
        return std::nullopt;
    }
    std::size_t length = 0;
    for (const std::uint8_t byte : data.subspan(offset, lengthBytes)) {
        // Big-endian: the bytes 0, 1, 2 give 258.
        length = length << 8 | byte;
    }
    const ByteView rest = data.subspan(offset + lengthBytes);
    // A length that runs past the end gives nothing; bytes beyond the chunk are left unread.
    return length <= rest.size() ? std::optional(rest.first(length)) : std::nullopt;
}

// Writes the length in four bytes, as the newer form has it, so this pairs with `chunkAt` at a
// `lengthBytes` of 4.
void appendChunk(Bytes& out, ByteView chunk) {
    for (const int shift : {24, 16, 8, 0}) {
        out.push_back(static_cast<std::uint8_t>(chunk.size() >> shift));
    }
    out.insert(out.end(), chunk.begin(), chunk.end());
}

std::uint8_t sideLog2(int side) {
    // The sign is tested before the cast to unsigned. A side of 64 gives 6, and 4096 gives 12.
    if (side <= 0 || side > 1 << MAX_SIDE_LOG2 || !std::has_single_bit(static_cast<unsigned>(side))) {
        throw std::logic_error("[writeAtf] A side must be a power of two up to 4096");
    }
    return static_cast<std::uint8_t>(std::countr_zero(static_cast<unsigned>(side)));
}

// The first byte is the lowest, so 0x34, 0x12 gives 0x1234. It takes at most 8 bytes, as the shift
// must stay below 64.
std::uint64_t littleEndian(ByteView bytes) {
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        value |= std::uint64_t{bytes[index]} << (8 * index);
    }
    return value;
}

std::array<std::uint32_t, 8> alphaPalette(std::uint32_t first, std::uint32_t second) {
    std::array<std::uint32_t, 8> palette{first, second, 0, 0, 0, 0, 0, 255};
    // With 200 and 60 there are seven steps, and entry 2 is (200 * 6 + 60) / 7 = 180; the six
    // mixtures fill entries 2 to 7 and overwrite the 255. When the first is not the greater, four
    // mixtures fill entries 2 to 5, and 6 and 7 stay at 0 and 255.
    const std::uint32_t steps = first > second ? 7 : 5;
    for (std::uint32_t step = 1; step < steps; ++step) {
        palette[step + 1] = (first * (steps - step) + second * step) / steps;
    }
    return palette;
}

/// From two colours of 5, 6 and 5 bits, as 0xRRGGBB.
std::array<std::uint32_t, 4> colourPalette(std::uint64_t first, std::uint64_t second) {
    struct Channel {
        int shift;
        std::uint32_t full;
    };
    std::array<std::uint32_t, 4> palette{};
    for (const Channel channel : {Channel{11, 31}, Channel{5, 63}, Channel{0, 31}}) {
        const auto widen = [channel](std::uint64_t colour) {
            // Stretches the channel to 0 to 255, rounding down: 16 of 31 becomes 131.
            return static_cast<std::uint32_t>(((colour >> channel.shift) & channel.full) * 255 / channel.full);
        };
        const std::uint32_t a = widen(first);
        const std::uint32_t b = widen(second);
        // Unlike the alphas, the colours are mixed in thirds whichever of the two is greater.
        const std::array levels{a, b, (2 * a + b) / 3, (a + 2 * b) / 3};
        for (std::size_t entry = 0; entry < palette.size(); ++entry) {
            // Red, green and blue are pushed in from below in turn, which leaves red on top.
            palette[entry] = palette[entry] << 8 | levels[entry];
        }
    }
    return palette;
}

// A block holds two alphas in bytes 0 and 1, sixteen 3-bit alpha indices in bytes 2 to 7, two
// colours in bytes 8 to 11 and sixteen 2-bit colour indices in bytes 12 to 15. The texel at x 1, y
// 2 is number 9, so its indices start at bits 27 and 18.
void decodeBlock(ByteView block, Bitmap& bitmap, int left, int top) {
    const auto alphas = alphaPalette(block[0], block[1]);
    const auto colours = colourPalette(littleEndian(block.subspan(8, 2)), littleEndian(block.subspan(10, 2)));
    const std::uint64_t alphaIndices = littleEndian(block.subspan(2, 6));
    const std::uint64_t colourIndices = littleEndian(block.subspan(12, 4));
    // Sides are powers of two, so only an image narrower or lower than one block has a partial
    // block, and that block starts at 0. Comparing with the whole bitmap is therefore enough.
    for (int y = 0; y < std::min(BLOCK_SIDE, bitmap.height()); ++y) {
        for (int x = 0; x < std::min(BLOCK_SIDE, bitmap.width()); ++x) {
            const int texel = y * BLOCK_SIDE + x;
            bitmap.at(left + x, top + y) = premultiply(alphas[(alphaIndices >> (3 * texel)) & 7] << 24 |
                                                       colours[(colourIndices >> (2 * texel)) & 3]);
        }
    }
}

} // namespace

Result<AtfImage> readAtf(ByteView data) {
    if (!asText(data).starts_with(SIGNATURE) || data.size() <= MARKER_OFFSET) {
        return Error{"not an ATF file"};
    }
    // In the older form this byte is already the format, of which only 5 is accepted below, so
    // 0xFF tells the two forms apart.
    const bool isNewerForm = data[MARKER_OFFSET] == NEWER_FORM_MARKER;
    const std::size_t lengthBytes = isNewerForm ? 4 : 3;
    // The length stands at byte 8 in the newer form and at byte 3 in the older one.
    const auto body = chunkAt(data, isNewerForm ? MARKER_OFFSET + 2 : SIGNATURE.size(), lengthBytes);
    if (!body || body->size() < DESCRIPTION_SIZE) {
        return Error{"the ATF file is cut short"};
    }
    const ByteView description = body->first(DESCRIPTION_SIZE);
    if (description[0] != FORMAT_RAW_WITH_ALPHA) {
        return Error{"the ATF file is not a flat texture in raw DXT5"};
    }
    // Checked before the shifts below, which bounds both sides and the memory that they ask for.
    if (description[1] > MAX_SIDE_LOG2 || description[2] > MAX_SIDE_LOG2 || description[3] == 0) {
        return Error{"the ATF file has an impossible size"};
    }
    AtfImage image{1 << description[1], 1 << description[2]};
    // The first chunk is the top level for DXT; whatever follows it in the body is not looked at.
    const auto blocks = chunkAt(*body, DESCRIPTION_SIZE, lengthBytes);
    // An exact match is what lets `decodeDxt5` take block after block without checking.
    if (!blocks || blocks->size() != blockBytesOf(image)) {
        return Error{"the ATF file's DXT5 data does not match its size"};
    }
    image.blocks.assign(blocks->begin(), blocks->end());
    return image;
}

Bytes writeAtf(const AtfImage& image) {
    // `sideLog2` throws on bad sides before `blockBytesOf` reckons with them. The last byte is the
    // number of levels.
    Bytes body{FORMAT_RAW_WITH_ALPHA, sideLog2(image.width), sideLog2(image.height), 1};
    if (image.blocks.size() != blockBytesOf(image)) {
        throw std::logic_error("[writeAtf] The blocks do not match the size");
    }
    appendChunk(body, image.blocks);
    for (int chunk = 0; chunk < OTHER_GPU_CHUNKS; ++chunk) {
        // The other kinds of GPU get a length of zero and no data.
        appendChunk(body, {});
    }

    Bytes file = toBytes(SIGNATURE);
    // Makes room for the three reserved bytes, so that the marker lands at `MARKER_OFFSET`.
    file.resize(MARKER_OFFSET);
    file.push_back(NEWER_FORM_MARKER);
    file.push_back(VERSION);
    appendChunk(file, body);
    return file;
}

Bitmap decodeDxt5(const AtfImage& image) {
    assert(image.blocks.size() == blockBytesOf(image));
    Bitmap bitmap(image.width, image.height);
    ByteView rest = image.blocks;
    for (int top = 0; top < image.height; top += BLOCK_SIDE) {
        for (int left = 0; left < image.width; left += BLOCK_SIDE) {
            decodeBlock(rest.first(BLOCK_BYTES), bitmap, left, top);
            rest = rest.subspan(BLOCK_BYTES);
        }
    }
    return bitmap;
}

} // namespace platform::gpu
