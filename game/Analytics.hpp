#pragma once

/// Hits for the game's tracker. Each does nothing while there is none.

#include "game/Prelude.hpp"

#include <optional>
#include <string>

namespace com::marrowjet::haf {

void trackScreen(const std::string& name);

void trackEvent(const std::string& category, const std::string& action, const std::string& label = {},
                std::optional<int> value = std::nullopt);

/// A custom dimension of the next hit only.
void trackDimension(int index, int value);

} // namespace com::marrowjet::haf
