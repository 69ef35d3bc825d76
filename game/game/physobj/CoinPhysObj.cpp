/*
 * Plays a coin's clip and takes the coin out of play when it is collected, after which the clip
 * still draws but no longer follows the body.
 */
#include "game/game/physobj/CoinPhysObj.hpp"

#include "framework/flan/player/FlAnPlayer.hpp"

#include <utility>

namespace com::marrowjet::haf {

void CoinPhysObj::createGraphic() {
    createPlayer("coin/coin.amf", "cn");
    _player->gotoAndPlayRandom("", true);
    for (const char* face : {"good", "bad", "yellow"}) {
        // All the faces start on the same random frame, so that changing the mark does not make
        // the spin jump.
        _player->gotoAndPlay(_player->getCurrentFrame(), face, true);
    }
    showGood(false);
    showBad(false);
    render();
}

void CoinPhysObj::update() {
    render();
    if (!collected) {
        AbstractPhysObj::update();
    }
}

bool CoinPhysObj::collect() {
    leavePlay();
    return !std::exchange(collected, true);
}

} // namespace com::marrowjet::haf
