#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Lifetime.hpp"

#include <span>
#include <vector>

namespace platform::sound {

/// Keeps all that the mixer puts out while the recorder lives and no device is open.
class Recorder {
public:
    Recorder();

    /// The output so far (see Format.hpp).
    [[nodiscard]] std::span<const float> samples() const { return _samples; }

    void clear() { _samples.clear(); }

    /// The output so far as a 16-bit stereo WAV file.
    [[nodiscard]] Bytes toWav() const;

private:
    std::vector<float> _samples;
    Lifetime _lifetime;
};

} // namespace platform::sound
