#pragma once

#include "game/game/GamePhysics.hpp"
#include "game/game/zones/TargetZones.hpp"

namespace com::marrowjet::haf {

/// The eggs and coins on the field. A crowded field gets fewer than were asked for.
class FieldStock {
public:
    using Eggs = std::vector<std::shared_ptr<BallPhysObj>>;
    using Coins = std::vector<std::shared_ptr<CoinPhysObj>>;

    /// Their pictures go into `layer`.
    FieldStock(GamePhysics& physicsWorld, gpu::Sprite& layer) : _physics(physicsWorld), _layer(layer) {}

    /// Once a frame.
    void update(const TargetZones& zones);

    /// Answers the new eggs.
    Eggs spawnEggs(int count);
    void spawnCoins(int count);
    /// A few more coins, as long as the field holds no more than its limit.
    void topUpCoins();

    void remove(const BallPhysObj& egg);
    void remove(const CoinPhysObj& coin);

    [[nodiscard]] const Eggs& eggs() const { return _balls; }
    [[nodiscard]] const Coins& coins() const { return _coins; }

private:
    GamePhysics& _physics;
    gpu::Sprite& _layer;
    Eggs _balls;
    Coins _coins;
};

} // namespace com::marrowjet::haf
