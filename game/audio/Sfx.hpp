#pragma once

#include "game/Prelude.hpp"

#include <string_view>

namespace com::marrowjet::haf {

/// Plays an effect by its bare name: "nudge" is "sfx/nudge.mp3".
void playSfx(std::string_view name, double volume = 1);

/// Plays one of the numbered variants at random: ("egghit", 5) is one of "sfx/egghit1.mp3" to "sfx/egghit5.mp3".
void playRandomSfx(std::string_view name, int variants, double volume = 1);

/// What every button sounds like.
void playMenuClick();

/// A coin is taken from the field, by a dinosaur or by the good zone.
void playCoinCollect();

} // namespace com::marrowjet::haf
