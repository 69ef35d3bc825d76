#pragma once

/// Which feats earn a reward. Each answers one of `GameData`'s `REWARD_` constants, or none.

#include <optional>

namespace com::marrowjet::haf {

/// `round` is the one about to begin.
[[nodiscard]] std::optional<int> rewardForReaching(int round);

/// Only the exact numbers count, for one throw.
[[nodiscard]] std::optional<int> rewardForEggsScored(int eggs);
[[nodiscard]] std::optional<int> rewardForEggsEaten(int eggs);

} // namespace com::marrowjet::haf
