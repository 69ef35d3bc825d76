/*
 * Stores numbered sounds, their volume factors and their optional names in three maps, filled
 * through one shared function.
 */
#include "framework/audio/AudioList.hpp"

namespace com::pellbrook::audio {

double AudioList::volumeOf(AudioID id) const {
    const auto found = volumes.find(id);
    return found == volumes.end() ? 1 : found->second;
}

void AudioList::addAudioClass(AudioID id, sound::SoundHandle embedded, double volume, const std::string& name) {
    add(id, std::move(embedded), volume, name);
}

void AudioList::addAudioFile(AudioID id, std::string assetID, double volume, const std::string& name) {
    add(id, std::move(assetID), volume, name);
}

// Adding an id again replaces its sound and volume. A name given to it earlier still leads to the
// id.
void AudioList::add(AudioID id, Element element, double volume, const std::string& name) {
    audio[id] = std::move(element);
    volumes[id] = volume;
    if (!name.empty()) {
        audioNames[name] = id;
    }
}

} // namespace com::pellbrook::audio
