/*
 * Feeds MP3 bytes held in memory to mpg123 through the read and seek callbacks. Construction opens
 * the data and settles the frame count, and decode then fills a buffer of just that size. Both
 * callbacks share one offset into the bytes, and mpg123 keeps a pointer to the reader, so the
 * reader has to stay at one address.
 */
#include "platform/sound/detail/Mp3Reader.hpp"

#include <algorithm>
#include <cstdio>

namespace platform::sound {

Mp3Reader::Mp3Reader(Bytes bytes) : _bytes(std::move(bytes)), _decoder(mpg123_new(nullptr, nullptr), mpg123_delete) {
    // Counting a tune's frames takes a millisecond, so the encoder's word is taken where there is one.
    if (open() && (statesCredibleLength() || mpg123_scan(_decoder.get()) == MPG123_OK)) {
        // A negative length is mpg123's error code and counts as no frames.
        _frames = std::max<std::int64_t>(mpg123_length(_decoder.get()), 0);
    }
}

bool Mp3Reader::open() {
    mpg123_handle* const decoder = _decoder.get();
    if (decoder == nullptr) {
        return false;
    }
    // A tag's size field would dictate an allocation, so tags are skipped unread.
    mpg123_param(decoder, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2, 0);
    // With all formats cleared first, 16-bit is the only encoding on offer, which decode relies
    // on. Rate 0 stands for every rate.
    mpg123_format_none(decoder);
    mpg123_format2(decoder, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    int encoding = 0;
    return mpg123_replace_reader_handle(decoder, read, seek, nullptr) == MPG123_OK &&
           mpg123_open_handle(decoder, this) == MPG123_OK &&
           mpg123_getformat(decoder, &_rate, &_channels, &encoding) == MPG123_OK;
}

bool Mp3Reader::statesCredibleLength() const {
    // What 32 kbit/s comes to at 48 kHz.
    constexpr std::int64_t MOST_FRAMES_PER_BYTE = 12;
    // Stays below 0 when the data has no encoder's info, and the frames are then counted by a
    // scan. A stated length has to fit the data too: 1000 bytes allow 12000 frames at most.
    long encoderDelay = -1;
    mpg123_getstate(_decoder.get(), MPG123_ENC_DELAY, &encoderDelay, nullptr);
    return encoderDelay >= 0 && mpg123_length(_decoder.get()) <= std::ssize(_bytes) * MOST_FRAMES_PER_BYTE;
}

Pcm Mp3Reader::decode() {
    // The samples start as zeros, so whatever mpg123 does not fill stays silent.
    Pcm pcm{std::vector<std::int16_t>(_frames * _channels), _channels, _rate};
    std::size_t decoded = 0;
    mpg123_read(_decoder.get(), pcm.samples.data(), pcm.samples.size() * sizeof(std::int16_t), &decoded);
    return pcm;
}

mpg123_ssize_t Mp3Reader::read(void* reader, void* buffer, std::size_t size) {
    auto& self = *static_cast<Mp3Reader*>(reader);
    const auto count = std::min<off_t>(static_cast<off_t>(size), std::ssize(self._bytes) - self._offset);
    std::copy_n(self._bytes.begin() + self._offset, count, static_cast<std::uint8_t*>(buffer));
    self._offset += count;
    return count;
}

off_t Mp3Reader::seek(void* reader, off_t offset, int whence) {
    auto& self = *static_cast<Mp3Reader*>(reader);
    const off_t size = std::ssize(self._bytes);
    const off_t origin = whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? self._offset : size);
    if (origin + offset < 0) {
        return -1;
    }
    // Stopping at the size keeps the count in read from going negative.
    self._offset = std::min(origin + offset, size);
    return self._offset;
}

} // namespace platform::sound
