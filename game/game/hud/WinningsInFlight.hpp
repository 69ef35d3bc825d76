#pragma once

#include "game/Prelude.hpp"
#include "platform/gpu/Sprite.hpp"

namespace com::marrowjet::haf {

/// The points and coins on their way to the HUD's counters. What is won counts when it arrives.
class WinningsInFlight {
public:
    /// The pictures fly in `layer`.
    explicit WinningsInFlight(gpu::Sprite& layer) : _layer(layer) {}

    void sendScore(Point from, int score, std::function<void(int)> onLanded);
    void sendCoins(int count, Point from);

    /// Counts the coins in flight now, along with `moreToCome` that are yet to be sent, instead of on arrival.
    void payInAdvance(int moreToCome);

private:
    void sendCoin(Point from, Seconds delay);
    void onCoinLanded();

    gpu::Sprite& _layer;

    int _coinsInFlight = 0;
    int _coinsPrepaid = 0;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
