#pragma once

#include "platform/core/Signal.hpp"
#include "platform/sound/Playback.hpp"
#include "platform/sound/Sound.hpp"

#include <cstddef>
#include <span>

namespace platform::sound {

/// Plays sounds. A limiter keeps the sum below full scale, however many play at once.
///
///     Mixer::openDevice(); // in the program that has a window
///     const PlaybackHandle playback = Mixer::play(sound, {.volume = 0.5});
///
/// With a device open, the device paces the sounds. Without one the game clock does, a tick's worth at a time, so
/// positions and end notices are the same in every run, and no sample is touched unless `onOutput` has a listener.
/// Call it from the game's thread only.
class Mixer {
public:
    static constexpr std::size_t MAX_PLAYBACKS = 64;

    /// Opens the default sound device. False when there is none: the game then runs silently, and says so in one
    /// line. Once none was found, none is looked for until the system tells of a new device, which the next tick then
    /// takes; one that goes away while open counts as missing as well.
    static bool openDevice();

    /// Hands the sounds back to the game clock, and remembers whether the device was missing. A device that comes
    /// afterwards waits for the next openDevice. Call it before the host shuts down.
    static void closeDevice();

    /// Null for a null sound, or when `MAX_PLAYBACKS` are playing already.
    static PlaybackHandle play(SoundHandle sound, const PlayOptions& options = {});

    [[nodiscard]] static std::size_t playingCount();

    /// Closes the device, stops every playback at once with no end notice, drops the listeners of `onOutput` and
    /// lets the limiter start afresh: the mixer as at launch, save that once made it keeps listening to the ticks.
    static void reset();

    /// Each tick's output (see Format.hpp), silence included. Sent only while no device is open.
    [[nodiscard]] static Signal<std::span<const float>>& onOutput();
};

} // namespace platform::sound
