#pragma once

#include "game/Prelude.hpp"
#include "platform/host/Stage.hpp"

namespace com::marrowjet::haf {

/// The sound device of the game in a window, for as long as this lives.
///
/// Without a device the game runs silently, and takes one that comes while it plays. The device is let go while the
/// window is inactive, since it would wake the process a hundred times a second for silence.
class SoundDevice {
public:
    explicit SoundDevice(host::Stage& stage);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

private:
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
