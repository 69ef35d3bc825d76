/*
 * Registers each tune's file under its ID during construction, so a new tune needs both a constant
 * and a call.
 */
#pragma once

#include "framework/audio/AudioList.hpp"
#include "game/Prelude.hpp"

namespace com::marrowjet::haf {

/// The tunes of the music track.
class HaFMusic : public audio::AudioList {
public:
    static constexpr audio::AudioID MAIN_GAME = 1;
    static constexpr audio::AudioID MENU_LOOP = 2;

    HaFMusic() {
        addAudioFile(MAIN_GAME, "music/loop.mp3", 0.4);
        addAudioFile(MENU_LOOP, "music/menu.mp3", 0.7);
    }
};

} // namespace com::marrowjet::haf
