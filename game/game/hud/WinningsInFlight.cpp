/*
 * Flies pictures of points and coins to the counters and books them as they land. Points are
 * handed to the sender's callback, while coins go straight into `GameData::roundCoins`. Two counts
 * keep the coins right: how many are under way, and how many of those were booked early and must
 * not be booked again on landing.
 */
#include "game/game/hud/WinningsInFlight.hpp"

#include "framework/texture/TextureManager.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/physobj/CoinPhysObj.hpp"
#include "platform/gpu/Image.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr Point SCORE_COUNTER{0, -580};
constexpr Point SCORE_PIVOT{50, 50};
constexpr double SHORTEST_SCORE_FLIGHT = 0.7;
constexpr double LONGEST_SCORE_FLIGHT = 1.2;

constexpr Point COIN_COUNTER{315, -595};
constexpr Seconds COIN_FLIGHT{0.7};
constexpr Seconds COIN_INTERVAL{0.3};
constexpr int COIN_SOUNDS = 3;

std::vector<Tween::Goal> goalsFor(gpu::DisplayObject& picture, Point place) {
    return {{picture.xProperty(), place.x}, {picture.yProperty(), place.y}};
}

} // namespace

void WinningsInFlight::sendScore(Point from, int score, std::function<void(int)> onLanded) {
    const auto picture = _layer.add<gpu::Image>(
        texture::TextureManager::getTextureFromAtlasByName("gameHUD", "score000" + std::to_string(score)));
    picture->setPivot(SCORE_PIVOT);
    picture->setPosition(from);
    picture->setTouchable(false);

    const Seconds time{Random::between(SHORTEST_SCORE_FLIGHT, LONGEST_SCORE_FLIGHT)};
    Tween(_lifetime)
        .to(time, Ease::QuadOut, goalsFor(*picture, SCORE_COUNTER))
        .onComplete([picture, score, onLanded = std::move(onLanded)] {
            picture->removeFromParent(true);
            onLanded(score);
        });
}

void WinningsInFlight::sendCoins(int count, Point from) {
    for (int i = 0; i < count; ++i) {
        // Coins leave one by one: three of them land after 0.7, 1.0 and 1.3 seconds. A count of 0
        // or less sends none.
        sendCoin(from, COIN_INTERVAL * i);
    }
}

void WinningsInFlight::sendCoin(Point from, Seconds delay) {
    const auto coin = std::make_shared<CoinPhysObj>(std::make_shared<physics::Body>());
    coin->collected = true;
    coin->createGraphic();
    coin->graphic->setPosition(from);
    _layer.addChild(coin->graphic);

    // Counted before the wait, so a coin that has yet to set off is already in flight for
    // `payInAdvance`.
    ++_coinsInFlight;
    Tween(_lifetime)
        .wait(delay)
        .to(COIN_FLIGHT, Ease::QuadOut, goalsFor(*coin->graphic, COIN_COUNTER))
        .onUpdate([coin] { coin->update(); })
        .onComplete([this, coin] {
            coin->leavePlay();
            onCoinLanded();
        });
}

void WinningsInFlight::onCoinLanded() {
    playRandomSfx("coinjuicy", COIN_SOUNDS);
    --_coinsInFlight;
    // Prepaid coins are used up first, whichever coin lands, since only the numbers matter. A
    // landing that was prepaid changes neither the total nor the save.
    if (_coinsPrepaid > 0) {
        --_coinsPrepaid;
    } else {
        ++GameData::roundCoins;
        GameData::save();
    }
}

// With 3 coins in flight, 2 to come and none prepaid, 5 are booked now, and the next 5 landings
// only bring the prepaid count back to 0. Taking off what is already prepaid makes a second call
// with the same numbers add nothing.
void WinningsInFlight::payInAdvance(int moreToCome) {
    const int unpaid = _coinsInFlight + moreToCome - _coinsPrepaid;
    GameData::roundCoins += unpaid;
    _coinsPrepaid += unpaid;
}

} // namespace com::marrowjet::haf
