/*
 * Covers the rules of a throw, from the pure formulas in `world` to whole runs with dinosaurs,
 * eggs, coins and magnets. Runs start through launch() or a drag, and runToRest() steps the world
 * until onFinish sets `finished`. A callback given to it runs before the frame, so it sees the
 * state left by the previous one.
 */
#include "game/game/world/LiveBonuses.hpp"
#include "game/game/world/WorldRules.hpp"
#include "tests/game/world/WorldFixture.hpp"

namespace test {
namespace {

class Throw : public WorldFixture {
protected:
    Throw() {
        physics.onFinish.add(lifetime, [this] { finished = true; });
    }

    /// How many frames it took; `each` is called before every one.
    int runToRest(const Callback& each = [] {}) {
        int frames = 0;
        // The flag is cleared first, so this can be called again for another throw. The cap of
        // 5000 ends a run that does not come to rest, so a caller that needs the finish has to
        // check `finished` or the count. A finish in the first frame returns 1.
        for (finished = false; !finished && frames < 5000; ++frames) {
            each();
            run(1);
        }
        return frames;
    }

    bool finished = false;
};

TEST(WorldRules, GiveTheWorkedValues) {
    EXPECT_DOUBLE_EQ(world::timeStep(0).count(), 0.005);
    EXPECT_LT(world::timeStep(66).count(), 0.025);
    EXPECT_DOUBLE_EQ(world::timeStep(67).count(), 0.025);
    EXPECT_DOUBLE_EQ(world::slopeImpulse(-550).y, 15);
    EXPECT_DOUBLE_EQ(world::slopeImpulse(-400).y, -30);
    EXPECT_TRUE(world::isValidFit(39.9, 100));
    EXPECT_FALSE(world::isValidFit(40, 100));
    EXPECT_DOUBLE_EQ(world::hitVolume({.impulse = {300, 0}, .angularImpulse = 400}), 0.5);
    EXPECT_DOUBLE_EQ(world::hitVolume({.impulse = {3000, 0}}), 1);

    // From 200 to 500, both included, the pull is 2000 / distance: 2000 / 200 = 10 and 2000 / 500
    // = 4. At the other distances here it is zero.
    const std::pair<double, double> pullByDistance[]{{0, 0}, {199, 0}, {200, 10}, {500, 4}, {501, 0}};
    for (const auto& [distance, pull] : pullByDistance) {
        EXPECT_NEAR(world::attractionImpulse({distance, 0}, 1, 200).x, pull, 1e-5) << distance;
    }
}

TEST_F(Throw, ADragAcrossTheLineThrowsAndTheGateKeepsTheDinosaurIn) {
    carry(world::HOME, {0, -3000}, 20);
    ASSERT_TRUE(dino->thrown);
    EXPECT_TRUE(dino->body->allowRotation());
    EXPECT_EQ(dino->scale(), Hand::GRAB_SCALE);
    GamePhysics::setMass(*dino);

    bool cameBack = false;
    runToRest([&] { cameBack |= dino->body->position().y > 400 && dino->body->velocity().y > 0; });
    EXPECT_TRUE(cameBack && finished);
    EXPECT_TRUE(world::FIELD.contains(dino->body->position()));
}

TEST_F(Throw, TheLaneCarriesAWeakThrowInButLeavesTheNextHeadAlone) {
    const auto first = dino;
    launch({0, 630}, {0, -10});
    runToRest();
    EXPECT_LT(first->body->position().y, 480);

    addHead(1);
    run(60);
    EXPECT_EQ(dino->body->position(), world::HOME);
}

TEST_F(Throw, OnlyLinearMotionDelaysTheFinish) {
    const auto egg = keep(physics.createBall(30, {200, 0}));
    // A speed of 3.9 counts as rest and the dinosaur's spin is ignored, so the run ends in one
    // frame. Finishing then clears the speed the egg had left.
    egg->body->setVelocity({3.9, 0});
    launch({0, 0}, {});
    dino->body->setAngularVelocity(20);
    EXPECT_EQ(runToRest(), 1);
    EXPECT_EQ(egg->body->velocity(), Point{});
}

TEST_F(Throw, ACreepingThrowIsBrakedSmoothlyAfterTheLastNudge) {
    launch({0, 0}, {});
    // Putting the body back at the origin keeps it off the walls, and the steady impulse keeps it
    // from stopping by itself, so the run has to be ended by the brakes.
    const auto creepInPlace = [this] {
        dino->body->setPosition({0, 0});
        dino->body->applyGradualImpulse({15, 0}, {0, 0});
    };
    dino->body->setVelocity({100, 0});
    for (int frame = 0; frame < 1000; ++frame) {
        creepInPlace();
        run(1);
    }
    // Restarts the wait: although 1000 frames have passed, the finish still comes more than 1200
    // frames later.
    physics.nudge(*dino, {1, 0});

    double speed = dino->body->velocity().length();
    const int frames = runToRest([&] {
        EXPECT_LT(speed - dino->body->velocity().length(), 10);
        speed = dino->body->velocity().length();
        creepInPlace();
    });
    EXPECT_GT(frames, 1200);
    EXPECT_LE(frames, 1260);
}

TEST_F(Throw, TheFarEndSendsEggsAndCoinsBackDownTheFieldOnceTheBrakesAreOff) {
    launch({0, 0}, {});
    run(1300);
    const auto atTheFarEnd = [this] {
        return std::vector<std::shared_ptr<AbstractPhysObj>>{keep(physics.createBall(30, {-200, -560})),
                                                             keep(physics.createCoin({200, -565}))};
    };
    const auto braked = atTheFarEnd();
    run(30);
    for (const auto& object : braked) {
        EXPECT_LT(object->body->position().y, -550) << "pushed while everything is held still";
        // The fixture's list still owns these, so they leave play before another pair is put at
        // the same places.
        object->leavePlay();
    }

    physics.reset();
    const auto pushed = atTheFarEnd();
    run(60);
    for (const auto& object : pushed) {
        EXPECT_GT(object->body->position().y, -510);
    }
}

TEST_F(Throw, TwoDinosaursOnOneCoinTakeItOnce) {
    int taken = 0;
    // Not passed to keep(), so the listener's `coin = nullptr` drops the test's own reference
    // during the collision report. The dinosaurs arrive symmetrically, so both can touch the coin
    // in the same step.
    auto coin = physics.createCoin({0, 0});
    physics.onCoinScore.add(lifetime, [&](CoinPhysObj& touched) {
        ++taken;
        touched.collect();
        coin = nullptr;
    });
    launch({-62, 0}, {300, 0});
    addHead(1);
    launch({62, 0}, {-300, 0});
    run(2);
    EXPECT_EQ(taken, 1);
}

TEST_F(Throw, HitsAreReportedButWallsAreNot) {
    std::vector<Point> places;
    physics.onCollide.add(lifetime, [&](Point place, Point) { places.push_back(place); });
    keep(physics.createBall(30, {300, -300}))->body->setVelocity({300, 0});
    keep(physics.createBall(30, {0, 0}));
    // Half sides of 30 leave a gap of 150 - 30 - 30 = 90 to the egg, and twelve steps of 0.025 at
    // 400 cover up to 120.
    launch({-150, 0}, {400, 0});
    run(12);
    ASSERT_EQ(places.size(), 1U);
    EXPECT_THAT(places[0], IsNear(Point{-30, 0}, 20));
}

TEST_F(Throw, EmptySpotsAvoidBodiesAndTheMiddleUntilThereAreNone) {
    const Rect bounds{-360, -620, 720, 1110};
    std::vector<Point> spots;
    while (const auto spot = physics.findEmptySpot(bounds, 50, 100)) {
        EXPECT_GT(spot->length(), 150);
        EXPECT_GE(spot->y, -500); // The slope counts.
        for (const Point other : spots) {
            EXPECT_GE((other - *spot).length(), 80);
        }
        spots.push_back(*spot);
        // Filling the spot makes the search run out in the end, which is what stops the loop.
        keep(physics.createCoin(*spot));
    }
    EXPECT_GT(spots.size(), 30U);
}

TEST_F(Throw, MagnetsAddUpWithDecayAndLingerAfterTheDinosaurSlows) {
    constexpr int WEAK_COIN_MAGNET = 5;
    constexpr int STRONG_COIN_MAGNET = 15;
    constexpr int WEAK_REPELLER = 7;
    dino->leavePlay();
    addHead(WEAK_COIN_MAGNET);
    screwOn(STRONG_COIN_MAGNET, {50, 0});
    screwOn(WEAK_REPELLER, {-50, 0});
    screwOn(STRONG_COIN_MAGNET, {0, 0}); // Buried, so it brings nothing.
    launch({0, 0}, {36, 0});
    const LiveBonuses::Coins coins{physics.createCoin({0, 400}), physics.createCoin({0, -501})};
    const LiveBonuses::Eggs eggs{physics.createBall(30, {160, 0})};
    const auto momentum = [](const auto& object) { return object->body->velocity() * object->body->mass(); };

    LiveBonuses bonuses;
    bonuses.update(0, *dino, coins, eggs);
    // The 0.8 magnet counts for 8 / 15 of its strength beside the 0.4 one. That gives 1.6 * 0.827
    // * 5, about 6.61, towards the dinosaur.
    const Point pull{0, -1.6 * (0.4 + 0.8 * 8 / 15) * 2000 / 400};
    EXPECT_THAT(momentum(coins[0]), IsNear(pull, 1e-6));
    EXPECT_THAT(momentum(eggs[0]), IsNear(Point{4 * 0.4 * 2000 / 160, 0}, 1e-6));
    EXPECT_TRUE(coins[0]->isMagnet && dino->isMagnet && dino->isRepel);
    EXPECT_FALSE(coins[1]->isMagnet || eggs[0]->isMagnet);

    // The magnets worked at 36. At 35 the dinosaur is too slow, yet they go on for 50 of these 80
    // updates, so with the first one the coin has had 51 pulls. Nothing is stepped in between, so
    // the distance and the pull stay the same.
    dino->body->setVelocity({35, 0});
    for (int frame = 0; frame < 80; ++frame) {
        bonuses.update(0, *dino, coins, eggs);
    }
    EXPECT_THAT(momentum(coins[0]), IsNear(pull * 51, 1e-6));
}

} // namespace
} // namespace test
