/*
 * Passes each call on a playback to the voice it shares, which holds the position, volume and
 * peaks.
 */
#include "platform/sound/Playback.hpp"

#include "platform/sound/Format.hpp"
#include "platform/sound/detail/Voice.hpp"

namespace platform::sound {

Playback::Playback(std::shared_ptr<Voice> voice) : _voice(std::move(voice)) {}

void Playback::stop() {
    _voice->stop();
}

bool Playback::isPlaying() const {
    // A stopped voice may still be fading out, so the stop alone already counts as the end.
    return !_voice->wasStopped() && !_voice->isFinished();
}

Milliseconds Playback::position() const {
    return durationOf(_voice->position());
}

Peaks Playback::peaks() const {
    return _voice->peaks();
}

double Playback::volume() const {
    return _voice->volume();
}

void Playback::setVolume(double volume) {
    _voice->setVolume(volume);
}

} // namespace platform::sound
