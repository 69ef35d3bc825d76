/*
 * Plays one sound with its volume, pan, loops and fades. The output is either mixed by mixInto or
 * passed over by skip, and both take up the wanted volume first and then move the position through
 * advance. A stop or a new volume only stores a value, which the next of these calls acts on.
 */
#include "platform/sound/detail/Voice.hpp"

#include "platform/sound/Format.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::sound {
namespace {

constexpr int GLIDE_FRAMES = 256;
constexpr std::int64_t PEAK_FRAMES = 1024;
// Brings the lowest 16-bit sample, -32768, to exactly -1.
constexpr double FULL_SCALE = 32768;
constexpr double MAX_VOLUME = 100;

/// Like `std::clamp`, but what is not a number counts as 0: one such gain would silence the limiter for good.
double confine(double value, double low, double high) {
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

// A time before the sound gives its first frame, and one past its end gives the end.
std::int64_t frameAt(const Sound& sound, Milliseconds time) {
    return framesIn(Milliseconds(confine(time.count(), 0, sound.length().count())));
}

} // namespace

// Pan only turns the far side down: at 0.5 the left side is halved, while the right side's 1.5 is
// capped at 1.
Voice::Voice(SoundHandle sound, const PlayOptions& options)
    : _sound(std::move(sound)),
      _leftScale(confine(1 - confine(options.pan, -1, 1), 0, 1) / FULL_SCALE),
      _rightScale(confine(1 + confine(options.pan, -1, 1), 0, 1) / FULL_SCALE),
      _loopStart(frameAt(*_sound, options.loopStart)),
      _playsLeft(options.plays),
      _position(frameAt(*_sound, options.start)) {
    setVolume(options.volume);
}

// Cuts the frames into runs that do not cross the sound's end. For 100 frames from position 970 of
// 1000, looping to 0, onRun gets 30 frames from 970 with 0 done, then 70 from 0 with 30 done.
template <typename OnRun>
void Voice::advance(std::int64_t frames, OnRun onRun) {
    const std::int64_t end = _sound->frames();
    std::int64_t position = _position;
    for (std::int64_t done = 0; done < frames && !_finished;) {
        const std::int64_t run = std::min(frames - done, end - position);
        onRun(position, run, done);
        position += run;
        done += run;
        // A loop start at the very end would use up the remaining plays on empty runs, so the
        // sound finishes instead.
        if (position == end && _playsLeft > 1 && _loopStart < end) {
            --_playsLeft;
            position = _loopStart;
        }
        // Stored after the jump back, so a reader does not see the end between two plays.
        _position = position;
        _finished = position == end;
    }
}

void Voice::mixInto(std::span<float> output) {
    // Read before followVolume: a stop that comes in later must wait for the next buffer, or the
    // voice would finish before its fade had begun.
    const bool stopping = wasStopped();
    followVolume();
    advance(std::ssize(output) / OUTPUT_CHANNELS, [&](std::int64_t from, std::int64_t frames, std::int64_t done) {
        mixRun(from, frames, output.subspan(done * OUTPUT_CHANNELS));
    });
    if (stopping && _glideLeft == 0) {
        _finished = true;
    }
}

void Voice::skip(std::int64_t frames) {
    followVolume();
    // Nothing is heard here, so the gain jumps to its target without a glide.
    _gain = _targetGain;
    _glideLeft = 0;
    advance(frames, [](std::int64_t, std::int64_t, std::int64_t) {});
    if (wasStopped()) {
        _finished = true;
    }
}

void Voice::followVolume() {
    const double target = wasStopped() ? 0 : _volume.load();
    // A sound's own beginning is meant to be heard as it is; a start in its middle fades in.
    if (!std::exchange(_begun, true) && _position == 0) {
        _gain = _targetGain = target;
    }
    if (target != _targetGain) {
        _targetGain = target;
        _glideLeft = GLIDE_FRAMES;
    }
}

void Voice::mixRun(std::int64_t from, std::int64_t frames, std::span<float> output) {
    const int channels = _sound->channels();
    const auto samples = _sound->samples().subspan(from * channels);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        if (_glideLeft > 0) {
            // Dividing by the frames left makes equal steps that land on the target: from 0 to 1
            // in 4 frames it goes 0.25, 0.5, 0.75, 1.
            _gain += (_targetGain - _gain) / _glideLeft--;
        }
        const std::int64_t first = frame * channels;
        output[frame * OUTPUT_CHANNELS] += static_cast<float>(samples[first] * _gain * _leftScale);
        // For a mono sound this index equals first, so its one sample feeds both sides.
        output[frame * OUTPUT_CHANNELS + 1] += static_cast<float>(samples[first + channels - 1] * _gain * _rightScale);
    }
}

void Voice::stop() {
    if (!wasStopped()) {
        // Only the first stop sets the place, as the position moves on during the fade.
        _stoppedAt = _position.load();
    }
}

void Voice::setVolume(double volume) {
    _volume = confine(volume, 0, MAX_VOLUME);
}

std::int64_t Voice::position() const {
    return wasStopped() ? _stoppedAt : _position;
}

Peaks Voice::peaks() const {
    if (wasStopped() || _finished) {
        return {};
    }
    const int channels = _sound->channels();
    const auto samples = _sound->samples();
    const std::int64_t end = _position;
    int left = 0;
    int right = 0;
    for (std::int64_t frame = std::max<std::int64_t>(end - PEAK_FRAMES, 0); frame < end; ++frame) {
        left = std::max(left, std::abs(samples[frame * channels]));
        right = std::max(right, std::abs(samples[frame * channels + channels - 1]));
    }
    return {left * _leftScale * _volume, right * _rightScale * _volume};
}

} // namespace platform::sound
