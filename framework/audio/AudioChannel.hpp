#pragma once

#include "framework/Prelude.hpp"
#include "framework/audio/AudioList.hpp"
#include "platform/sound/Playback.hpp"

namespace com::pellbrook::audio {

/// One sound of a track being played, with a fade of its own. Starting or stopping a sound cancels the fade.
class AudioChannel {
public:
    AudioChannel() = default;
    ~AudioChannel() { stop(); }
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    /// Replaces what the channel plays. From a `startTime` other than 0 the sound plays once, and its `loops`
    /// follow from `resetStartTime`.
    void play(const sound::SoundHandle& sound, double volume, int loops, Milliseconds startTime = {},
              Milliseconds resetStartTime = {});
    void stop();

    /// Replaces what the channel plays with what `other` plays, which leaves `other` idle.
    void takeOver(AudioChannel& other);

    /// Acts at once, unless a fade is running: that then heads for `volume` in the time it has left.
    void setVolume(double volume);
    void fadeTo(double volume, Seconds time);

    /// Returns whether the channel was still fading.
    bool stepFade(Seconds frameTime);

    [[nodiscard]] Milliseconds position() const;
    [[nodiscard]] Milliseconds resetStartTime() const { return _resetStartTime; }

    /// The list sound that a numbered channel plays.
    AudioID currentAudioID = 0;

private:
    [[nodiscard]] bool isFading() const { return _fadeTimeLeft > Seconds::zero(); }
    void applyVolume(double volume);

    sound::PlaybackHandle _playback;
    Milliseconds _resetStartTime{0};
    double _volume = 0;
    double _fadeTarget = 0;
    double _fadeSpeed = 0;
    Seconds _fadeTimeLeft{0};
};

} // namespace com::pellbrook::audio
