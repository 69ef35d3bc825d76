#include "tools/bake/sound/Mp3Encoder.hpp"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake {
namespace {

constexpr float VBR_QUALITY = 4;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder(int channels) {
    // Setting up fills tables that all encoders share.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);

    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_num_channels(encoder.get(), channels);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_quality(encoder.get(), VBR_QUALITY);
    if (lame_init_params(encoder.get()) < 0) {
        throw std::runtime_error("cannot set up the MP3 encoder");
    }
    return encoder;
}

int checked(int size) {
    if (size < 0) {
        throw std::runtime_error("cannot encode the sound as MP3");
    }
    return size;
}

std::uint16_t crc16(platform::ByteView bytes) {
    constexpr unsigned POLYNOMIAL = 0xA001;
    unsigned crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? POLYNOMIAL : 0);
        }
    }
    return static_cast<std::uint16_t>(crc);
}

/// Has decoders drop `frames` more at either end. The first frame's tag gives the two amounts in 12 bits each.
void widenPadding(platform::Bytes& mp3, unsigned frames) {
    constexpr std::size_t PADDING_AT = 21;
    constexpr std::size_t CRC_AT = 34;
    const auto write = [&mp3](std::size_t at, int size, unsigned number) {
        for (int index = 0; index < size; ++index) {
            mp3.at(at + index) = static_cast<std::uint8_t>(number >> (8 * (size - 1 - index)));
        }
    };

    const std::size_t tag = platform::asText(mp3).find("LAME");
    const std::size_t at = tag + PADDING_AT;
    const unsigned padding = mp3.at(at) << 16 | mp3.at(at + 1) << 8 | mp3.at(at + 2);
    write(at, 3, padding + (frames << 12) + frames);
    write(tag + CRC_AT, 2, crc16(platform::ByteView(mp3).first(tag + CRC_AT)));
}

} // namespace

platform::Bytes encodeMp3(const Samples& samples, int channels) {
    const Encoder encoder = makeEncoder(channels);
    const int frames = static_cast<int>(samples.size()) / channels;
    // The library's own worst case, and as much again for the flush.
    const int room = frames * 5 / 4 + 2 * 7200;
    platform::Bytes bytes(room);

    int size = checked(
        channels == 1
            ? lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(), frames, bytes.data(), room)
            : lame_encode_buffer_interleaved_ieee_float(encoder.get(), samples.data(), frames, bytes.data(), room));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, room - size));
    bytes.resize(size);

    // The first frame was left blank for the length and the padding, which are known only now.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return bytes;
}

platform::Bytes encodeMp3Loop(const Samples& samples, int channels) {
    // Cut off against silence, both ends would ring. So the encoder hears a little of the laps before and after,
    // which then counts as padding.
    constexpr unsigned OVERLAP_FRAMES = 1152;
    const std::size_t overlap = std::size_t{OVERLAP_FRAMES} * channels;
    Samples laps(samples.size() + 2 * overlap);
    const std::size_t first = samples.size() - overlap % samples.size();
    for (std::size_t index = 0; index < laps.size(); ++index) {
        laps[index] = samples[(first + index) % samples.size()];
    }
    platform::Bytes mp3 = encodeMp3(laps, channels);
    widenPadding(mp3, OVERLAP_FRAMES);
    return mp3;
}

} // namespace bake
