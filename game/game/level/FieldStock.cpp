/*
 * Keeps the eggs and coins that lie on the field: it makes them at empty spots, updates them, has
 * the target zones mark them and drops them when told. The physics creates each object, while the
 * lists here hold it and the layer shows its graphic. An object that finds no room is left out, so
 * a request for a number is an upper limit.
 */
#include "game/game/level/FieldStock.hpp"

#include "game/game/data/GameData.hpp"

#include <algorithm>

namespace com::marrowjet::haf {
namespace {

constexpr Rect PLAY_BOUNDS{-360, -620, 720, 1110};
constexpr double CENTRE_CLEARANCE = 100;
constexpr double COIN_ROOM = 25;
constexpr double EGG_ROOM = 50;
constexpr double SMALLEST_EGG = 30;
constexpr double LARGEST_EGG = 40;

template <typename Object>
void removeFrom(std::vector<std::shared_ptr<Object>>& objects, const Object& object) {
    // Looks for the very same object by address, and one that is not in the list is ignored.
    const auto found = std::ranges::find_if(objects, [&object](const auto& each) { return each.get() == &object; });
    if (found != objects.end()) {
        // This must come before the erase, which gives up the list's own hold on the object.
        releaseLater(*found); // whoever reported it is still looking at it
        objects.erase(found);
    }
}

} // namespace

void FieldStock::update(const TargetZones& zones) {
    // Neither loop may lead to a `remove` on its own list, since erasing would invalidate the
    // iteration.
    for (const auto& egg : _balls) {
        egg->update();
        zones.mark(*egg, egg->radius);
    }
    for (const auto& coin : _coins) {
        coin->update();
        zones.mark(*coin, CoinPhysObj::RADIUS);
    }
}

// Returns just the eggs laid by this call, which may be fewer than `count` or none. They are
// shared with `_balls`.
FieldStock::Eggs FieldStock::spawnEggs(int count) {
    Eggs laid;
    for (int i = 0; i < count; ++i) {
        if (const auto spot = _physics.findEmptySpot(PLAY_BOUNDS, EGG_ROOM, CENTRE_CLEARANCE)) {
            laid.push_back(_physics.createBall(Random::between(SMALLEST_EGG, LARGEST_EGG), *spot));
            _balls.push_back(laid.back());
            _layer.addChild(laid.back()->graphic);
        }
    }
    return laid;
}

void FieldStock::spawnCoins(int count) {
    for (int i = 0; i < count; ++i) {
        if (const auto spot = _physics.findEmptySpot(PLAY_BOUNDS, COIN_ROOM, CENTRE_CLEARANCE)) {
            _coins.push_back(_physics.createCoin(*spot));
            _layer.addChild(_coins.back()->graphic);
        }
    }
}

void FieldStock::topUpCoins() {
    // The size is cast to int so that a list above the maximum gives a negative room, not a huge
    // one. With a maximum of 5 and 3 coins lying there, a draw of 4 is cut to 2.
    if (const int room = GameData::levelMaxCoins - static_cast<int>(_coins.size()); room > 0) {
        spawnCoins(std::min(1 + Random::below(GameData::levelRandCoins), room));
    }
}

void FieldStock::remove(const BallPhysObj& egg) {
    removeFrom(_balls, egg);
}

void FieldStock::remove(const CoinPhysObj& coin) {
    removeFrom(_coins, coin);
}

} // namespace com::marrowjet::haf
