/*
 * Opens the mixer's device on construction and on activation of the stage, and closes it on
 * deactivation and on destruction.
 */
#include "game/audio/SoundDevice.hpp"

#include "platform/sound/Mixer.hpp"

namespace com::marrowjet::haf {

using platform::sound::Mixer;

SoundDevice::SoundDevice(host::Stage& stage) {
    Mixer::openDevice();
    stage.onDeactivate.add(_lifetime, [] { Mixer::closeDevice(); });
    stage.onActivate.add(_lifetime, [] { Mixer::openDevice(); });
}

SoundDevice::~SoundDevice() {
    Mixer::closeDevice();
}

} // namespace com::marrowjet::haf
