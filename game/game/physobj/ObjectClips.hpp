#pragma once

#include "game/Prelude.hpp"

#include <memory>
#include <string>

namespace com::pellbrook::flan {
class FlAnPlayer;
}

namespace com::marrowjet::haf {

/// A player of that clip on the atlas "objects". The file is read once for all the players that are alive together.
[[nodiscard]] std::unique_ptr<flan::FlAnPlayer> makeObjectPlayer(const std::string& assetID, std::string_view prefix);

} // namespace com::marrowjet::haf
