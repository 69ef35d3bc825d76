#pragma once

#include "game/game/physobj/AbstractPhysObj.hpp"

namespace com::pellbrook::flan {
class FlAnPlayer;
}

namespace com::marrowjet::haf {

/// What coins and eggs share: a clip with marks for the zone it lies in and for the magnet that pulls it.
class MarkedPhysObj : public AbstractPhysObj {
public:
    explicit MarkedPhysObj(std::shared_ptr<physics::Body> ownBody);
    ~MarkedPhysObj() override;

    void showGood(bool show);
    void showBad(bool show);

protected:
    /// Makes the clip the object's picture.
    void createPlayer(const std::string& assetID, std::string_view prefix);
    /// Shows the magnet mark if `isMagnet` is set, clears it and draws.
    void render();

    std::unique_ptr<flan::FlAnPlayer> _player;

private:
    // These are set every frame on every egg, so their paths are looked up once.
    int _goodID = -1;
    int _badID = -1;
    int _magnetID = -1;
};

} // namespace com::marrowjet::haf
