/*
 * Wraps one mixer playback and adds a linear fade. fadeTo sets a target and a speed, and the
 * volume then moves as stepFade is called with the time of each frame.
 */
#include "framework/audio/AudioChannel.hpp"

#include "platform/sound/Mixer.hpp"

#include <algorithm>

namespace com::pellbrook::audio {

void AudioChannel::play(const sound::SoundHandle& sound, double volume, int loops, Milliseconds startTime,
                        Milliseconds resetStartTime) {
    stop();
    _volume = volume;
    _resetStartTime = resetStartTime;

    // A loop count of 0 or less still plays the sound once.
    sound::PlayOptions options{.volume = volume, .start = startTime, .plays = std::max(loops, 1)};
    // With `loops` 3 and a start at 5000 ms, this makes four plays: one from 5000 ms and three
    // from `resetStartTime`.
    if (startTime != Milliseconds::zero()) {
        // The mixer joins the loops on itself. Waiting for an end notice would leave a gap in a resumed tune.
        ++options.plays;
        options.loopStart = resetStartTime;
    }
    _playback = sound::Mixer::play(sound, options);
}

void AudioChannel::stop() {
    _fadeTimeLeft = Seconds::zero();
    if (_playback) {
        _playback->stop();
    }
}

void AudioChannel::takeOver(AudioChannel& other) {
    stop();
    _playback = std::move(other._playback);
    // Taken along so that a fade started next begins at the level now heard.
    _volume = other._volume;
}

void AudioChannel::setVolume(double volume) {
    fadeTo(volume, _fadeTimeLeft);
}

void AudioChannel::fadeTo(double volume, Seconds time) {
    _fadeTimeLeft = std::max(time, Seconds::zero());
    // A time of 0 or less sets the volume at once, which also keeps the division below from
    // dividing by zero.
    if (isFading()) {
        _fadeTarget = volume;
        // From 0.2 to 0.8 in 3 seconds gives 0.2 per second.
        _fadeSpeed = (volume - _volume) / time.count();
    } else {
        applyVolume(volume);
    }
}

bool AudioChannel::stepFade(Seconds frameTime) {
    if (!isFading() || !_playback) {
        return false;
    }
    const double stepped = std::max(_volume + _fadeSpeed * frameTime.count(), 0.0);
    // The last frame is usually longer than the time left, so the step is cut off at the target.
    applyVolume(_fadeSpeed > 0 ? std::min(stepped, _fadeTarget) : std::max(stepped, _fadeTarget));
    _fadeTimeLeft = std::max(_fadeTimeLeft - frameTime, Seconds::zero());
    return true;
}

Milliseconds AudioChannel::position() const {
    return _playback ? _playback->position() : Milliseconds::zero();
}

void AudioChannel::applyVolume(double volume) {
    _volume = volume;
    if (_playback) {
        _playback->setVolume(volume);
    }
}

} // namespace com::pellbrook::audio
