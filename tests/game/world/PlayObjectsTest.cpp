/*
 * Checks the moving pictures that go with the physics bodies: eggs dropping in, babies running
 * off, dinosaurs carried away, and what remains once everything is released. The run() helper
 * steps physics, objects and ticker together, so the frame counts cover bodies and animation
 * alike.
 */
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "tests/game/world/WorldFixture.hpp"

namespace test {
namespace {

using PlayObjects = WorldFixture;

TEST_F(PlayObjects, ADropMovesThePictureAndNotTheBody) {
    const auto egg = keep(physics.createBall(30, {0, 0}));
    egg->hide();
    run(1);
    EXPECT_EQ(egg->graphic->position(), (Point{0, -100}));
    EXPECT_EQ(egg->graphic->alpha(), 0);
    egg->drop();
    run(40);
    EXPECT_EQ(egg->graphic->position(), Point{});
    EXPECT_EQ(egg->graphic->alpha(), 1);
    EXPECT_EQ(egg->body->position(), Point{});
}

TEST_F(PlayObjects, ABabyRunsTheLongWayFromBehindItsEgg) {
    for (const auto& [eggX, goalX] : {std::pair{-100.0, 700.0}, {0.0, -800.0}}) {
        const auto egg = keep(physics.createBall(30, {eggX, 0}));
        egg->hatch();
        // The baby is inserted directly below its egg in the level, so it is drawn behind it. Both
        // runs are 800 long, -100 to 700 and 0 to -800, with zero treated as the right half.
        const auto baby = level->children().at(*level->childIndex(*egg->graphic) - 1);
        EXPECT_TRUE(baby->visible());
        EXPECT_EQ(baby->scaleX(), goalX > 0 ? -0.8 : 0.8);
        run(215);
        EXPECT_EQ(baby->x(), goalX);
        EXPECT_FALSE(baby->visible());
    }
}

TEST_F(PlayObjects, DinosaursCarriedOffTogetherDoNotClatter) {
    int hits = 0;
    physics.onCollide.add(lifetime, [&](Point, Point) { ++hits; });
    const auto first = dino;
    launch({0, 0}, {});
    addHead(1);
    launch({200, 0}, {});
    run(1);

    gpu::Sprite ptera;
    for (int frame = 0; frame < 100; ++frame) {
        // Moves 25 a frame, so it reaches x 0 at frame 32 and waits at 800 from frame 64 on. The
        // first dinosaur must stay put until then.
        ptera.setPosition(std::min(-800.0 + 25 * frame, 800.0), -300);
        first->followPtera(ptera);
        dino->followPtera(ptera);
        run(1);
        if (ptera.x() <= 0) {
            EXPECT_EQ(first->graphic->position(), Point{});
        }
    }
    EXPECT_EQ(first->graphic->x(), 2000);
    EXPECT_LT(first->graphic->y(), -200);
    EXPECT_EQ(hits, 0);
}

TEST_F(PlayObjects, LettingGoOfThemLeavesNothingBehind) {
    // Leaves out the head that the fixture made, since it has to go too.
    const std::size_t fixedBodies = physics.space.bodies().size() - 1;
    screwOn(0, {45, 0});
    addBone()->drop();
    keep(physics.createCoin({100, 0}));
    keep(physics.createBall(30, {0, 0}))->hatch();
    dino = nullptr;
    objects.clear();
    // Outlasts the 215 frames that a baby's run takes.
    run(300);
    EXPECT_EQ(physics.space.bodies().size(), fixedBodies);
    EXPECT_EQ(level->numChildren(), 0U);
    EXPECT_EQ(flan::FlAnPlayerController::playerCount(), 0);
}

} // namespace
} // namespace test
