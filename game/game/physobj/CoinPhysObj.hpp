#pragma once

#include "game/game/physobj/MarkedPhysObj.hpp"

namespace com::marrowjet::haf {

/// A spinning coin on the field.
class CoinPhysObj : public MarkedPhysObj {
public:
    static constexpr double RADIUS = 30;

    using MarkedPhysObj::MarkedPhysObj;

    void createGraphic() override;
    void update() override;

    /// Takes the coin out of play. False when it had been taken before: only the first taker is paid.
    bool collect();

    bool collected = false;
};

} // namespace com::marrowjet::haf
