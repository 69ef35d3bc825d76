#pragma once

#include "framework/Prelude.hpp"
#include "framework/audio/AudioChannel.hpp"
#include "framework/audio/AudioList.hpp"

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace com::pellbrook::audio {

/// Plays any number of short sounds, and one long sound at a time with fades, cross-fades and a pause.
///
/// A sound is named by an ID of the track's list, given as a sound built into the program (the `…Class` operations),
/// or named by its asset id (`…File`). One that is missing plays nothing, and no operation raises an error. What is
/// heard is the product of the call's volume, the list's, the track's, its modifier and the master volume.
class AudioTrack {
public:
    static constexpr int LOOP_FOREVER = std::numeric_limits<int>::max();

    using QueueItem = std::variant<AudioID, sound::SoundHandle, std::string>;
    using ChannelID = unsigned;

    explicit AudioTrack(std::shared_ptr<const AudioList> audioList = nullptr, double volumeMod = 1);
    ~AudioTrack();
    AudioTrack(const AudioTrack&) = delete;
    AudioTrack& operator=(const AudioTrack&) = delete;

    /// Setting either factor reaches the long sound at once. Short sounds that are playing keep their volume.
    [[nodiscard]] double volume() const { return _volume; }
    void setVolume(double volume);
    [[nodiscard]] double volumeMod() const { return _volumeMod; }
    void setVolumeMod(double volumeMod);

    [[nodiscard]] const AudioList* audioList() const { return _audioList.get(); }

    // Short sounds. Each play answers its playback, or null.

    sound::PlaybackHandle playShortAudioID(AudioID id, double volume = 1, Milliseconds startTime = {}, double pan = 0);
    sound::PlaybackHandle playShortAudioClass(const sound::SoundHandle& embedded, double volume = 1,
                                              Milliseconds startTime = {}, double pan = 0);
    sound::PlaybackHandle playShortAudioFile(const std::string& assetID, double volume = 1, Milliseconds startTime = {},
                                             double pan = 0);

    /// Stops the last short sound; earlier ones play on.
    void stopShortAudio();

    /// Plays the items one after another and calls back after the last, or at the first that cannot be played.
    /// A queue that is running is stopped without its callback.
    void playShortAudioList(std::deque<QueueItem> items, double volume = 1, Callback callback = {});

    /// The loudness of the last short sound, whatever the track's volume, unless that is 0.
    [[nodiscard]] double currentShortAudioLevel() const;

    // The long sound. With a `startTime` it plays once from there, and its loops follow from `resetStartTime`.
    // `rememberPosition` replaces `startTime` with the position stored for the ID.

    /// Ignored when `id` is the current one already, even while it is paused.
    void playLongAudioID(AudioID id, double volume = 1, Seconds crossFadeTime = {}, int loops = LOOP_FOREVER,
                         bool rememberPosition = false, Milliseconds startTime = {}, Milliseconds resetStartTime = {});
    void playLongAudioClass(const sound::SoundHandle& embedded, double volume = 1, Seconds crossFadeTime = {},
                            int loops = LOOP_FOREVER, bool rememberPosition = false, Milliseconds startTime = {},
                            Milliseconds resetStartTime = {}, std::optional<AudioID> audioID = {});
    void playLongAudioFile(const std::string& assetID, double volume = 1, Seconds crossFadeTime = {},
                           int loops = LOOP_FOREVER, bool rememberPosition = false, Milliseconds startTime = {},
                           Milliseconds resetStartTime = {}, std::optional<AudioID> audioID = {});
    void playLongAudioSound(const sound::SoundHandle& sound, double volume = 1, Seconds crossFadeTime = {},
                            int loops = LOOP_FOREVER, bool rememberPosition = false, Milliseconds startTime = {},
                            Milliseconds resetStartTime = {}, std::optional<AudioID> audioID = {});

    /// `remove` also takes the track out of the fades that `Audio::update` advances.
    void stopLongAudio(bool remove = true, bool forgetLongAudioID = true);
    void fadeOutAndStopLongAudio(Seconds fadeTime = {});

    /// The list's volume does not count towards the target.
    void fadeLongAudio(double volume = 1, Seconds fadeTime = {});

    /// Only a sound that was started with an ID comes back.
    void pauseLongAudio();
    void resumeLongAudio();

    void storeLongAudioPosition();

    /// In whole milliseconds.
    [[nodiscard]] Milliseconds getLongAudioPosition() const;
    [[nodiscard]] bool isPlayingLongAudio() const { return _isPlayingLongAudio; }

    // Numbered channels play built-in sounds beside the long sound. An id that names no channel does nothing.

    [[nodiscard]] ChannelID createAudioChannel();
    void destroyAudioChannel(ChannelID channelID);
    void playAudioChannelID(ChannelID channelID, AudioID id, double volume = 1, int loops = LOOP_FOREVER);
    void playAudioChannelClass(ChannelID channelID, const sound::SoundHandle& embedded, double volume = 1,
                               int loops = LOOP_FOREVER);
    void stopAudioChannel(ChannelID channelID);
    void setAudioChannelVolume(ChannelID channelID, double volume);
    void fadeAudioChannelToVolume(ChannelID channelID, double volume, Seconds fadeTime);

private:
    friend class Audio;

    struct Queue {
        std::deque<QueueItem> items;
        double volume = 1;
        Callback callback;
        sound::PlaybackHandle playing;
        Lifetime lifetime;
    };

    /// One step of the fades. True when they are over.
    bool fadeLongAudioUpdate(Seconds frameTime);

    [[nodiscard]] double playbackVolume(double volume, std::optional<AudioID> id = {}) const;
    [[nodiscard]] const AudioList::Element* findElement(AudioID id) const;
    [[nodiscard]] sound::SoundHandle soundOf(AudioID id) const;
    [[nodiscard]] AudioChannel* findChannel(ChannelID channelID);
    sound::PlaybackHandle playQueueItem(const QueueItem& item, double volume);
    void advanceQueue();

    std::shared_ptr<const AudioList> _audioList;
    double _volume = 1;
    double _volumeMod;

    sound::PlaybackHandle _lastShortAudio;
    std::unique_ptr<Queue> _queue;

    AudioChannel _current;
    AudioChannel _previous;
    std::optional<AudioID> _longAudioID;
    double _longAudioVolume = 1;
    bool _isPlayingLongAudio = false;
    bool _isFadingAndStopping = false;
    bool _isPaused = false;
    std::map<AudioID, Milliseconds> _storedPositions;

    ChannelID _lastChannelID = 1;
    std::map<ChannelID, AudioChannel> _channels;
};

} // namespace com::pellbrook::audio
