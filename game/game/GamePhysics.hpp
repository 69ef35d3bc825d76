#pragma once

#include "game/game/physobj/BallPhysObj.hpp"
#include "game/game/physobj/CoinPhysObj.hpp"
#include "game/game/world/Channel.hpp"
#include "game/game/world/Hand.hpp"
#include "game/game/world/WorldLayout.hpp"
#include "game/game/world/WorldSignals.hpp"
#include "platform/gpu/Touch.hpp"
#include "platform/physics/DebugDrawer.hpp"

namespace com::marrowjet::haf {

/// The physics world of one run: a top-down channel without gravity. It makes the play objects, lets the player
/// drag them, and notices the throw and the moment when all has come to rest. Its signals are in `WorldSignals`.
///
/// The caller keeps the objects it makes, shows their `graphic` and updates them. Where a `dinosaur` is asked for it
/// is the one being built or thrown, or null.
class GamePhysics : public WorldSignals {
public:
    static constexpr GameStage STAGE_BUILD = GameStage::Build;
    static constexpr GameStage STAGE_THROW = GameStage::Throw;
    static constexpr GameStage STAGE_SCORE = GameStage::Score;
    static constexpr double alleyLength = world::ALLEY_LENGTH;

    GamePhysics();
    ~GamePhysics();

    [[nodiscard]] std::shared_ptr<BallPhysObj> createBall(double radius, Point position);
    [[nodiscard]] std::shared_ptr<CoinPhysObj> createCoin(Point position);
    [[nodiscard]] std::shared_ptr<DinoPhysObj> createDinosaur(const BoneData& head, Point position);
    [[nodiscard]] std::shared_ptr<BonePhysObj> createBone(const BoneData& bone, Point position);

    /// A random place within `bounds` for a circle that touches nothing and keeps `blackHoleRadius` clear around
    /// the middle of the field. None when a thousand tries have failed.
    [[nodiscard]] std::optional<Point> findEmptySpot(const Rect& bounds, double radius,
                                                     double blackHoleRadius = 0) const;

    /// `level` is the display object whose coordinates are the world's. Touches do nothing from a throw to `reset`.
    void onTouch(const gpu::Touch& touch, const gpu::DisplayObject& level, DinoPhysObj* dinosaur);

    /// One frame.
    void update(const gpu::DisplayObject& level, DinoPhysObj* dinosaur);

    /// `update` calls this when the dinosaur crosses the line.
    void dinosaurThrown(DinoPhysObj& dinosaur);

    /// Gives the dinosaur the bouncy material it flies with, at the density that its `massFactor` asks for.
    static void setMass(DinoPhysObj& dinosaur);

    /// Knocks the thrown dinosaur, and gives the throw its full time to come to rest again.
    void nudge(DinoPhysObj& dinosaur, Point impulse);

    /// One frame's pull towards `pos`, or push when `strength` is negative. Tells whether the body is in range.
    static bool attractBody(physics::Body& body, Point pos, double strength, double minRadius = 200);

    /// Ends the throw, so that the next dinosaur can be built.
    void reset();

    /// The loose bone being held, or null.
    [[nodiscard]] BonePhysObj* currentBone() const { return _hand.heldBone(); }

    physics::Space space;
    /// The throw is noticed, and the dinosaur drawn home, only in the build stage.
    GameStage gameStage = STAGE_BUILD;
    /// Redrawn every frame while it has a parent, which is to be the classic layer over the GPU layer.
    const std::shared_ptr<physics::DebugDrawer> debug;

private:
    void pullHome(DinoPhysObj& dinosaur);
    void brakeOverdueThrow();
    void testRest();
    void drawDebugView(const gpu::DisplayObject& level);

    Channel _channel{space};
    Hand _hand{space, *this};
    bool _thrown = false;
    bool _firstDinoThrown = false;
    int _framesSincePush = 0; ///< Since the throw or the last nudge.
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
