#pragma once

#include "platform/sound/Playback.hpp"
#include "platform/sound/Sound.hpp"

#include <atomic>
#include <span>

namespace platform::sound {

/// The mixer's side of a playback. `mixInto` and `skip` belong to the thread that mixes; the rest is safe to call
/// from the game's thread meanwhile.
class Voice {
public:
    Voice(SoundHandle sound, const PlayOptions& options);

    /// Adds the next frames to `output`.
    void mixInto(std::span<float> output);

    /// Moves on as `mixInto` would, without touching a sample.
    void skip(std::int64_t frames);

    void stop();
    void setVolume(double volume);

    [[nodiscard]] const Sound& sound() const { return *_sound; }
    [[nodiscard]] double volume() const { return _volume; }
    [[nodiscard]] std::int64_t position() const;
    [[nodiscard]] Peaks peaks() const;
    [[nodiscard]] bool wasStopped() const { return _stoppedAt != NOT_STOPPED; }

    /// True once there is nothing more to mix. A stopped voice takes a few milliseconds to die away.
    [[nodiscard]] bool isFinished() const { return _finished; }

private:
    static constexpr std::int64_t NOT_STOPPED = -1;

    /// Moves on by `frames`, handing `onRun` each stretch that does not cross the end of the sound.
    template <typename OnRun>
    void advance(std::int64_t frames, OnRun onRun);

    void mixRun(std::int64_t from, std::int64_t frames, std::span<float> output);
    void followVolume();

    SoundHandle _sound;
    double _leftScale;
    double _rightScale;
    std::int64_t _loopStart;
    std::int64_t _playsLeft;

    std::atomic<std::int64_t> _position;
    std::atomic<std::int64_t> _stoppedAt = NOT_STOPPED;
    std::atomic<double> _volume = 0;
    std::atomic<bool> _finished = false;

    // The gain glides to the volume, since a step in it would click.
    double _gain = 0;
    double _targetGain = 0;
    int _glideLeft = 0;
    bool _begun = false;
};

} // namespace platform::sound
