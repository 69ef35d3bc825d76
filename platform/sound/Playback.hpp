#pragma once

#include "platform/core/Signal.hpp"
#include "platform/core/Time.hpp"

#include <cstdint>
#include <memory>

namespace platform::sound {

class Voice;

/// How to play a sound.
struct PlayOptions {
    /// Above 1 amplifies.
    double volume = 1;
    /// From -1 (left only) to 1 (right only).
    double pan = 0;
    /// Where the first play begins.
    Milliseconds start{0};
    /// How often the sound plays in all, without a gap. Less than 1 counts as 1.
    std::int64_t plays = 1;
    /// Where every play but the first begins.
    Milliseconds loopStart{0};
};

/// The loudest recent sample of each side, with volume and pan applied. Full scale is 1.
struct Peaks {
    double left = 0;
    double right = 0;
};

/// One playing of a sound, started by `Mixer::play`. Letting go of it does not stop the sound.
class Playback {
public:
    explicit Playback(std::shared_ptr<Voice> voice);

    /// Ends the sound without a click. `onEnd` does not follow.
    void stop();

    /// False once it has been stopped or has played to its end.
    [[nodiscard]] bool isPlaying() const;

    /// The place in the sound, which falls back with every loop and stays put after a stop.
    [[nodiscard]] Milliseconds position() const;

    [[nodiscard]] Peaks peaks() const;

    [[nodiscard]] double volume() const;
    void setVolume(double volume);

    /// Sent once, on the game's thread, after the last play has reached its end.
    Signal<> onEnd;

private:
    std::shared_ptr<Voice> _voice;
};

/// Null means that nothing was started.
using PlaybackHandle = std::shared_ptr<Playback>;

} // namespace platform::sound
