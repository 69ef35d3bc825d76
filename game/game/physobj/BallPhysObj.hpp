#pragma once

#include "game/game/physobj/MarkedPhysObj.hpp"

namespace com::marrowjet::haf {

/// An egg. It hatches each time it is scored, and is whole again a second later.
class BallPhysObj : public MarkedPhysObj {
public:
    explicit BallPhysObj(std::shared_ptr<physics::Body> ownBody);
    ~BallPhysObj() override;

    /// Picks the egg's look, and turns its body to a random angle.
    void createGraphic() override;
    void update() override;

    /// The shell cracks and a baby runs off across the field.
    void hatch();

    /// Set it before `createGraphic`.
    double radius = 10;

private:
    void releaseBaby();
    void showBaby(bool show);
    void mendShell();

    std::unique_ptr<flan::FlAnPlayer> _baby;
    Tween _babyRun;
};

} // namespace com::marrowjet::haf
