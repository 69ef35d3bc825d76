/*
 * Builds effect file names and plays them through the shared `Audio::sfx`; while that is null,
 * effects are silently skipped.
 */
#include "game/audio/Sfx.hpp"

#include "framework/audio/Audio.hpp"
#include "platform/core/Random.hpp"

namespace com::marrowjet::haf {

void playSfx(std::string_view name, double volume) {
    if (audio::Audio::sfx) {
        audio::Audio::sfx->playShortAudioFile("sfx/" + std::string(name) + ".mp3", volume);
    }
}

void playRandomSfx(std::string_view name, int variants, double volume) {
    // `below(4)` yields 0 to 3, and files count from 1, so "menuclick" becomes "menuclick1" to
    // "menuclick4".
    playSfx(std::string(name) + std::to_string(1 + Random::below(variants)), volume);
}

void playMenuClick() {
    constexpr int VARIANTS = 4;
    playRandomSfx("menuclick", VARIANTS);
}

void playCoinCollect() {
    constexpr int VARIANTS = 3;
    playRandomSfx("coincollect", VARIANTS);
}

} // namespace com::marrowjet::haf
