/*
 * Holds what the tracks share: the master volume, the decoded sounds by asset id, and the list of
 * tracks with fades to run. A track enters itself in that list when a fade starts, and update
 * steps it once a frame until it reports that it is done.
 */
#include "framework/audio/Audio.hpp"

#include "framework/assets/AssetManager.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace com::pellbrook::audio {
namespace {

double master = 1;
std::unordered_map<std::string, sound::SoundHandle> loadedSounds;

// Defined before the tracks, because a track leaves the list when it is destroyed.
std::vector<AudioTrack*> fadingTracks;

} // namespace

std::unique_ptr<AudioTrack> Audio::music;
std::unique_ptr<AudioTrack> Audio::speech;
std::unique_ptr<AudioTrack> Audio::ambient;
std::unique_ptr<AudioTrack> Audio::sfx;
std::unique_ptr<AudioTrack> Audio::video;

double Audio::masterVolume() {
    return master;
}

void Audio::setMasterVolume(double volume) {
    master = volume;
    for (AudioTrack* track : {music.get(), speech.get(), ambient.get(), sfx.get(), video.get()}) {
        if (track != nullptr) {
            // Setting a track to the volume it already has makes it work out its long sound's
            // level again, now with the new master volume.
            track->setVolume(track->volume());
        }
    }
}

void Audio::update(Seconds frameTime) {
    std::erase_if(fadingTracks, [frameTime](AudioTrack* track) { return track->fadeLongAudioUpdate(frameTime); });
}

void Audio::reset() {
    // Tracks go first, since their destructors still use the fading list.
    for (std::unique_ptr<AudioTrack>* track : {&music, &speech, &ambient, &sfx, &video}) {
        track->reset();
    }
    fadingTracks.clear();
    loadedSounds.clear();
    master = 1;
}

void Audio::addFadingTrack(AudioTrack& track) {
    // A track listed twice would be stepped twice a frame and fade at double speed.
    if (std::ranges::find(fadingTracks, &track) == fadingTracks.end()) {
        fadingTracks.push_back(&track);
    }
}

void Audio::removeFadingTrack(AudioTrack& track) {
    std::erase(fadingTracks, &track);
}

sound::SoundHandle Audio::loadSound(const std::string& assetID) {
    if (assetID.empty()) {
        return nullptr;
    }
    // Asked before the next line, because operator[] inserts an entry. A failed load leaves a null
    // entry, so later calls try again but do not warn again until reset.
    const bool isFirstTry = !loadedSounds.contains(assetID);
    sound::SoundHandle& loaded = loadedSounds[assetID];
    if (!loaded) {
        loaded = assets::AssetManager::loadSound(assetID);
    }
    if (!loaded && isFirstTry) {
        platform::warn("[Audio.loadSound]", assetID, "is missing or damaged");
        platform::noteMissing(platform::Missing::Sound, assetID);
    }
    return loaded;
}

} // namespace com::pellbrook::audio
