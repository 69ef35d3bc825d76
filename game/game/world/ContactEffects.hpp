#pragma once

#include "game/game/world/WorldSignals.hpp"
#include "platform/physics/Space.hpp"

namespace com::marrowjet::haf {

/// Has the world's hits sounded and reported, as `onCollide` and `onCoinScore`, for as long as `owner` lives.
void listenToContacts(physics::Space& space, WorldSignals& signals, Lifetime& owner);

} // namespace com::marrowjet::haf
