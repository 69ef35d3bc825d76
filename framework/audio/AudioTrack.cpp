/*
 * Plays short sounds, one long sound with cross-fades, and numbered channels that are controlled
 * separately. Levels come from playbackVolume, which combines the request with the list, track and
 * master factors. The long sound uses two channels: `_current` for the sound in charge and
 * `_previous` for the one fading out. Fades move only while the track is in Audio's fading list,
 * from which fadeLongAudioUpdate is called. A list of short sounds drives itself, as the end of
 * one sound starts the next.
 */
#include "framework/audio/AudioTrack.hpp"

#include "framework/audio/Audio.hpp"
#include "platform/sound/Mixer.hpp"

#include <cmath>
#include <utility>

namespace com::pellbrook::audio {

AudioTrack::AudioTrack(std::shared_ptr<const AudioList> audioList, double volumeMod)
    : _audioList(std::move(audioList)), _volumeMod(volumeMod) {}

AudioTrack::~AudioTrack() {
    // Audio keeps plain pointers to fading tracks, so one left behind would make the next update
    // call a destroyed track.
    Audio::removeFadingTrack(*this);
}

// Recomputes the long sound only. Short sounds and numbered channels keep the level they were
// given.
void AudioTrack::setVolume(double volume) {
    _volume = volume;
    _current.setVolume(playbackVolume(_longAudioVolume, _longAudioID));
}

void AudioTrack::setVolumeMod(double volumeMod) {
    _volumeMod = volumeMod;
    setVolume(_volume);
}

// For example, 0.5 with a list factor of 0.8, a track volume of 1, a modifier of 0.5 and a master
// volume of 1 gives 0.2. Without a list, or with no id or id 0, the list factor is 1.
double AudioTrack::playbackVolume(double volume, std::optional<AudioID> id) const {
    const double listVolume = _audioList && id.value_or(0) != 0 ? _audioList->volumeOf(*id) : 1;
    return volume * listVolume * _volume * _volumeMod * Audio::masterVolume();
}

const AudioList::Element* AudioTrack::findElement(AudioID id) const {
    if (!_audioList) {
        return nullptr;
    }
    const auto found = _audioList->audio.find(id);
    return found == _audioList->audio.end() ? nullptr : &found->second;
}

sound::SoundHandle AudioTrack::soundOf(AudioID id) const {
    const AudioList::Element* const element = findElement(id);
    if (element == nullptr) {
        return nullptr;
    }
    const auto* const assetID = std::get_if<std::string>(element);
    return assetID != nullptr ? Audio::loadSound(*assetID) : std::get<sound::SoundHandle>(*element);
}

// Short sounds

sound::PlaybackHandle AudioTrack::playShortAudioID(AudioID id, double volume, Milliseconds startTime, double pan) {
    const sound::SoundHandle sound = soundOf(id);
    // A sound was found, so the list exists. Its factor is multiplied in here because
    // playShortAudioClass passes no id to playbackVolume.
    return sound ? playShortAudioClass(sound, volume * _audioList->volumeOf(id), startTime, pan) : nullptr;
}

sound::PlaybackHandle AudioTrack::playShortAudioClass(const sound::SoundHandle& embedded, double volume,
                                                      Milliseconds startTime, double pan) {
    if (!embedded) {
        return nullptr;
    }
    // Just the latest short sound is remembered. Earlier ones play on, out of reach of
    // stopShortAudio.
    _lastShortAudio = sound::Mixer::play(embedded, {.volume = playbackVolume(volume), .pan = pan, .start = startTime});
    return _lastShortAudio;
}

sound::PlaybackHandle AudioTrack::playShortAudioFile(const std::string& assetID, double volume, Milliseconds startTime,
                                                     double pan) {
    return playShortAudioClass(Audio::loadSound(assetID), volume, startTime, pan);
}

void AudioTrack::stopShortAudio() {
    if (const sound::PlaybackHandle last = std::move(_lastShortAudio)) {
        last->stop();
    }
}

double AudioTrack::currentShortAudioLevel() const {
    // The volume is a divisor below, so 0 is answered first. Peaks of 0.3 and 0.5 at volume 0.5
    // give 0.8.
    if (_volume == 0 || !_lastShortAudio) {
        return 0;
    }
    const sound::Peaks peaks = _lastShortAudio->peaks();
    return (peaks.left + peaks.right) / 2 / _volume;
}

void AudioTrack::playShortAudioList(std::deque<QueueItem> items, double volume, Callback callback) {
    // A queue exists only while one of its sounds has been started, since advanceQueue deletes it
    // when nothing plays. That is why `playing` needs no null test.
    if (_queue) {
        _queue->playing->stop();
    }
    _queue = std::make_unique<Queue>();
    _queue->items = std::move(items);
    _queue->volume = volume;
    _queue->callback = std::move(callback);
    advanceQueue();
}

void AudioTrack::advanceQueue() {
    // An empty list and an item that gives no playback both end the queue and lead to the
    // callback. For an empty list, that happens before playShortAudioList returns.
    _queue->playing = _queue->items.empty() ? nullptr : playQueueItem(_queue->items.front(), _queue->volume);
    if (_queue->playing) {
        _queue->items.pop_front();
        // Bound to the lifetime of this queue rather than of the track, because a new list
        // replaces the queue while the track lives on.
        _queue->playing->onEnd.addOnce(_queue->lifetime, [this] { advanceQueue(); });
        return;
    }
    // The queue goes first, since the callback may start another.
    const Callback callback = std::move(_queue->callback);
    _queue.reset();
    if (callback) {
        callback();
    }
}

sound::PlaybackHandle AudioTrack::playQueueItem(const QueueItem& item, double volume) {
    if (const auto* const id = std::get_if<AudioID>(&item)) {
        return playShortAudioID(*id, volume);
    }
    if (const auto* const assetID = std::get_if<std::string>(&item)) {
        return playShortAudioFile(*assetID, volume);
    }
    return playShortAudioClass(std::get<sound::SoundHandle>(item), volume);
}

// The long sound

void AudioTrack::playLongAudioID(AudioID id, double volume, Seconds crossFadeTime, int loops, bool rememberPosition,
                                 Milliseconds startTime, Milliseconds resetStartTime) {
    // Asking again for the id in charge changes nothing, so the tune does not restart. To start it
    // over, first clear the id with stopLongAudio.
    if (id != _longAudioID) {
        playLongAudioSound(soundOf(id), volume, crossFadeTime, loops, rememberPosition, startTime, resetStartTime, id);
    }
}

void AudioTrack::playLongAudioClass(const sound::SoundHandle& embedded, double volume, Seconds crossFadeTime, int loops,
                                    bool rememberPosition, Milliseconds startTime, Milliseconds resetStartTime,
                                    std::optional<AudioID> audioID) {
    playLongAudioSound(embedded, volume, crossFadeTime, loops, rememberPosition, startTime, resetStartTime, audioID);
}

void AudioTrack::playLongAudioFile(const std::string& assetID, double volume, Seconds crossFadeTime, int loops,
                                   bool rememberPosition, Milliseconds startTime, Milliseconds resetStartTime,
                                   std::optional<AudioID> audioID) {
    playLongAudioSound(Audio::loadSound(assetID), volume, crossFadeTime, loops, rememberPosition, startTime,
                       resetStartTime, audioID);
}

void AudioTrack::playLongAudioSound(const sound::SoundHandle& sound, double volume, Seconds crossFadeTime, int loops,
                                    bool rememberPosition, Milliseconds startTime, Milliseconds resetStartTime,
                                    std::optional<AudioID> audioID) {
    // Without a sound, the one now playing goes on and no state changes.
    if (!sound) {
        return;
    }
    _longAudioVolume = volume;
    if (audioID) {
        _longAudioID = audioID;
        if (rememberPosition) {
            // Overrides the caller's `startTime`. An id with no stored position gets a zero entry
            // here and starts at the beginning.
            startTime = _storedPositions[*audioID];
        }
    }
    _isFadingAndStopping = false;
    _isPlayingLongAudio = true;

    const double target = playbackVolume(volume, audioID);
    if (crossFadeTime == Seconds::zero()) {
        // An earlier cross-fade may still be running on this channel.
        _previous.stop();
        _current.play(sound, target, loops, startTime, resetStartTime);
        return;
    }
    // The order matters: play() stops whatever its channel holds, so the old sound must move over
    // first. If a cross-fade was already under way, its outgoing sound is cut off here.
    _previous.takeOver(_current);
    _previous.fadeTo(0, crossFadeTime);
    // Starts silent, and the fade is set afterwards because play() cancels any fade.
    _current.play(sound, 0, loops, startTime, resetStartTime);
    _current.fadeTo(target, crossFadeTime);
    Audio::addFadingTrack(*this);
}

// `remove` must be false when the call comes from fadeLongAudioUpdate, because Audio::update is
// then going through the list that would be changed. With `forgetLongAudioID` false, the id stays
// for a later resume.
void AudioTrack::stopLongAudio(bool remove, bool forgetLongAudioID) {
    _previous.stop();
    _current.stop();
    _isFadingAndStopping = false;
    _isPlayingLongAudio = false;
    if (forgetLongAudioID) {
        _longAudioID.reset();
    }
    // Numbered channels may still have fades to finish; the next update drops a track that has none.
    if (remove && _channels.empty()) {
        Audio::removeFadingTrack(*this);
    }
}

void AudioTrack::fadeOutAndStopLongAudio(Seconds fadeTime) {
    fadeLongAudio(0, fadeTime);
    // Forgotten at once, so the same id can be started again while the old sound is still fading.
    _longAudioID.reset();
    // Set last, because fadeLongAudio clears it.
    _isFadingAndStopping = true;
}

void AudioTrack::fadeLongAudio(double volume, Seconds fadeTime) {
    _current.fadeTo(playbackVolume(volume), fadeTime);
    // A new fade calls off a stop that was waiting for the previous fade to end.
    _isFadingAndStopping = false;
    Audio::addFadingTrack(*this);
}

// Returns true when nothing was left to step, which takes the track off the fading list. stepFade
// still reports true for the frame that reaches the target, so a pending stop happens one update
// later.
bool AudioTrack::fadeLongAudioUpdate(Seconds frameTime) {
    bool wasFading = _previous.stepFade(frameTime);
    // `|=` runs the step even if the first channel was fading; `||` would skip it and hold up the
    // incoming sound.
    wasFading |= _current.stepFade(frameTime);
    if (!wasFading && _isFadingAndStopping) {
        stopLongAudio(false);
    }
    for (auto& [channelID, channel] : _channels) {
        wasFading |= channel.stepFade(frameTime);
    }
    return !wasFading;
}

void AudioTrack::pauseLongAudio() {
    // A second pause is ignored, so it cannot overwrite the stored position.
    if (_isPaused || !_isPlayingLongAudio) {
        return;
    }
    // The position is read before the sound is stopped, and the id is then kept, as resuming needs
    // both.
    storeLongAudioPosition();
    stopLongAudio(true, false);
    _isPaused = true;
}

void AudioTrack::resumeLongAudio() {
    if (!std::exchange(_isPaused, false)) {
        return;
    }
    // The id is taken out first, or playLongAudioID would see it as already playing and do
    // nothing. The sound continues from its stored position and then loops from the earlier reset
    // point. A long sound without an id is not resumed.
    if (const std::optional<AudioID> id = std::exchange(_longAudioID, std::nullopt)) {
        playLongAudioID(*id, _longAudioVolume, {}, LOOP_FOREVER, true, {}, _current.resetStartTime());
    }
}

void AudioTrack::storeLongAudioPosition() {
    if (_longAudioID) {
        _storedPositions[*_longAudioID] = getLongAudioPosition();
    }
}

Milliseconds AudioTrack::getLongAudioPosition() const {
    // Whole milliseconds: 1234.7 is kept as 1234.
    return Milliseconds(std::floor(_current.position().count()));
}

// Numbered channels

AudioChannel* AudioTrack::findChannel(ChannelID channelID) {
    const auto found = _channels.find(channelID);
    return found == _channels.end() ? nullptr : &found->second;
}

AudioTrack::ChannelID AudioTrack::createAudioChannel() {
    // Built in place, since a channel can be neither copied nor moved. Numbers count up, so the
    // number of a destroyed channel is not handed to the next one.
    _channels.try_emplace(++_lastChannelID);
    return _lastChannelID;
}

void AudioTrack::destroyAudioChannel(ChannelID channelID) {
    // The channel's destructor stops its sound. An unknown number does nothing.
    _channels.erase(channelID);
}

void AudioTrack::playAudioChannelID(ChannelID channelID, AudioID id, double volume, int loops) {
    AudioChannel* const channel = findChannel(channelID);
    // get_if accepts a null pointer, so an unknown id ends up as null here. So does an entry that
    // holds an asset id, and neither disturbs what the channel is playing.
    const auto* const embedded = std::get_if<sound::SoundHandle>(findElement(id));
    if (channel != nullptr && embedded != nullptr) {
        playAudioChannelClass(channelID, *embedded, volume * _audioList->volumeOf(id), loops);
        // Set after the call, which resets it to 0. Later volume changes use it to find the list
        // factor.
        channel->currentAudioID = id;
    }
}

void AudioTrack::playAudioChannelClass(ChannelID channelID, const sound::SoundHandle& embedded, double volume,
                                       int loops) {
    if (AudioChannel* const channel = findChannel(channelID)) {
        channel->play(embedded, playbackVolume(volume), loops);
        channel->currentAudioID = 0;
    }
}

void AudioTrack::stopAudioChannel(ChannelID channelID) {
    if (AudioChannel* const channel = findChannel(channelID)) {
        channel->stop();
    }
}

void AudioTrack::setAudioChannelVolume(ChannelID channelID, double volume) {
    if (AudioChannel* const channel = findChannel(channelID)) {
        // The id brings the list factor back in; a sound played without one has id 0 and a factor
        // of 1.
        channel->setVolume(playbackVolume(volume, channel->currentAudioID));
    }
}

void AudioTrack::fadeAudioChannelToVolume(ChannelID channelID, double volume, Seconds fadeTime) {
    if (AudioChannel* const channel = findChannel(channelID)) {
        channel->fadeTo(playbackVolume(volume, channel->currentAudioID), fadeTime);
        // Puts the track on the list even if its long sound is idle, since that is how numbered
        // channels get their steps.
        Audio::addFadingTrack(*this);
    }
}

} // namespace com::pellbrook::audio
