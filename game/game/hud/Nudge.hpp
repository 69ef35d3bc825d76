#pragma once

namespace com::marrowjet::haf {

/// A shove that the player gives the sliding dinosaur. A push is up the field, a pull down it.
enum class Nudge { Push = 1, Left, Right, Pull };

} // namespace com::marrowjet::haf
