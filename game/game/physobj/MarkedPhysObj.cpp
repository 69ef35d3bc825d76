/*
 * Switches the marks inside a clip by path IDs that createPlayer looks up. A subclass must call
 * createPlayer before anything else here, since the other methods all use the player it makes.
 */
#include "game/game/physobj/MarkedPhysObj.hpp"

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/game/physobj/ObjectClips.hpp"

#include <utility>

namespace com::marrowjet::haf {

MarkedPhysObj::MarkedPhysObj(std::shared_ptr<physics::Body> ownBody) : AbstractPhysObj(std::move(ownBody)) {}

MarkedPhysObj::~MarkedPhysObj() = default;

void MarkedPhysObj::showGood(bool show) {
    _player->setVisibleByID(show, _goodID);
}

void MarkedPhysObj::showBad(bool show) {
    _player->setVisibleByID(show, _badID);
}

void MarkedPhysObj::createPlayer(const std::string& assetID, std::string_view prefix) {
    _player = makeObjectPlayer(assetID, prefix);
    _goodID = _player->getPathID("good");
    _badID = _player->getPathID("bad");
    _magnetID = _player->getPathID("magnet");
    graphic = _player->graphic;
    graphic->setPosition(body->position());
}

void MarkedPhysObj::render() {
    // Clearing the flag as it is read makes the mark vanish in the first frame in which no magnet
    // sets it again.
    _player->setVisibleByID(std::exchange(isMagnet, false), _magnetID);
    _player->render();
}

} // namespace com::marrowjet::haf
