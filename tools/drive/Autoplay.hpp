#pragma once

#include "tools/drive/Driver.hpp"

namespace com::marrowjet::haf {
class GameLevel;
}

namespace drive {

/// The level of the run on show, or null.
[[nodiscard]] com::marrowjet::haf::GameLevel* currentLevel();

/// Builds and throws that many dinosaurs, looking at the level as a player would and acting by the pointer alone.
/// Returns as the last leaves the hand, or early at the results page. Raises an error when the game does not answer.
void autoplay(Driver& driver, int throws);

} // namespace drive
