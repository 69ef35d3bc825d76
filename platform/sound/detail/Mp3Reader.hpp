#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/sound/detail/Pcm.hpp"

#include <mpg123.h>

#include <memory>

namespace platform::sound {

/// Reads MP3 data in two steps: construction measures it, which is quick, and `decode` may follow on any thread.
/// The encoder's padding is left out, so a loop stays gapless.
class Mp3Reader {
public:
    explicit Mp3Reader(Bytes bytes);
    Mp3Reader(const Mp3Reader&) = delete;
    Mp3Reader& operator=(const Mp3Reader&) = delete;

    /// Never more than the data could hold. 0 when the data is not MP3.
    [[nodiscard]] std::int64_t frames() const { return _frames; }
    [[nodiscard]] int channels() const { return _channels; }
    [[nodiscard]] long rate() const { return _rate; }

    /// Always `frames` long: what follows a damaged place is silence.
    [[nodiscard]] Pcm decode();

private:
    static mpg123_ssize_t read(void* reader, void* buffer, std::size_t size);
    static off_t seek(void* reader, off_t offset, int whence);

    bool open();
    [[nodiscard]] bool statesCredibleLength() const;

    Bytes _bytes;
    off_t _offset = 0;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> _decoder;
    std::int64_t _frames = 0;
    int _channels = 0;
    long _rate = 0;
};

} // namespace platform::sound
