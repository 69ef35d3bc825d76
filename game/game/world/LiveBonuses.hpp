#pragma once

#include "game/game/physobj/BallPhysObj.hpp"
#include "game/game/physobj/CoinPhysObj.hpp"
#include "game/game/physobj/DinoPhysObj.hpp"

#include <array>

namespace com::marrowjet::haf {

/// The bonuses that act while a dinosaur slides: the coin magnet, the egg magnet and the egg repeller.
/// The level keeps one for the run, and decides when they are on.
class LiveBonuses {
public:
    using Coins = std::vector<std::shared_ptr<CoinPhysObj>>;
    using Eggs = std::vector<std::shared_ptr<BallPhysObj>>;

    /// One frame for the round's dinosaur at `index`. Its parts act while it moves fast, and for a while after.
    void update(std::size_t index, DinoPhysObj& dinosaur, const Coins& coins, const Eggs& eggs);

    /// One frame's pull of the dinosaur's parts, whatever its speed.
    static void apply(DinoPhysObj& dinosaur, const Coins& coins, const Eggs& eggs);

private:
    std::array<int, 5> _activeBonusTimeouts{};
};

} // namespace com::marrowjet::haf
