/*
 * Steps a small physics space and checks what its bodies do and what its listeners are told. The
 * fixture builds bodies, tags them as mover or other, subscribes to the interactions between those
 * two tags, and runs fixed steps. Events are spelled as characters, which lets a test compare
 * begin, steps and end in one string. Bodies mostly consist of several shapes, so that reports per
 * body can be told from reports per pair of shapes. Later tests cover drag, impulses, mass, area
 * queries and joints.
 */
#include "platform/physics/Space.hpp"

#include "platform/core/Random.hpp"
#include "platform/physics/PivotJoint.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::physics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BodyPtr = std::shared_ptr<Body>;

constexpr Tags MOVER = 1;
constexpr Tags OTHER = 2;
// Forty of these steps make one second. A speed of 400 therefore moves a body by 10 a step.
constexpr Seconds STEP{0.025};
// The collision tests count on a full bounce between bodies of this material: 300 in, -300 out.
constexpr Material RUBBER{1, 0, 0, 1, 0};

/// Three boxes in a row along y, with gaps between them: 20 wide, 100 long.
std::vector<Shape> train() {
    // The boxes cover y from -50 to -20, -15 to 15 and 20 to 50. An obstacle thus meets them one
    // after another, with gaps of 5 in between.
    return {Shape::box({-10, -50, 20, 30}, RUBBER), Shape::box({-10, -15, 20, 30}, RUBBER),
            Shape::box({-10, 20, 20, 30}, RUBBER)};
}

/// Two boxes side by side, from y = 0 to 40.
std::vector<Shape> bar() {
    // The boxes share the edge at x = 0. A train centred there touches both at once, so a report
    // per pair of shapes would come out double.
    return {Shape::box({-200, 0, 200, 40}, RUBBER), Shape::box({0, 0, 200, 40}, RUBBER)};
}

Shape ball(double radius, const Material& material = RUBBER) {
    return {Circle{radius}, material};
}

class SpaceTest : public testing::Test {
protected:
    // Tags, position and velocity are set before the body joins the space, so the first step
    // already sees them.
    BodyPtr add(BodyType type, std::vector<Shape> shapes, Tags tags, Point position = {}, Point velocity = {}) {
        const auto body = std::make_shared<Body>(type, std::move(shapes));
        body->tags = tags;
        body->setPosition(position);
        body->setVelocity(velocity);
        space.add(body);
        return body;
    }

    BodyPtr addMover(std::vector<Shape> shapes, Point position, Point velocity = {}) {
        return add(BodyType::Dynamic, std::move(shapes), MOVER, position, velocity);
    }

    // The tags are given as MOVER, then OTHER, so in the interaction "first" is the mover and
    // "second" the other body.
    void listen(InteractionPhase phase, InteractionType type, std::function<void(const Interaction&)> listener) {
        space.on(phase, type, MOVER, OTHER).add(lifetime, std::move(listener));
    }

    /// Spells the events as they come: "(" for a begin, "." for each step and ")" for an end.
    void record(InteractionType type) {
        listen(InteractionPhase::Begin, type, [this](auto&) { events += '('; });
        listen(InteractionPhase::Ongoing, type, [this](auto&) { events += '.'; });
        listen(InteractionPhase::End, type, [this](auto&) { events += ')'; });
    }

    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            space.step(STEP, 8, 8);
        }
    }

    Space space;
    Lifetime lifetime;
    std::string events;
};

TEST(Space, PrintsNothing) {
    testing::internal::CaptureStdout();
    const Space space;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(SpaceTest, CompoundBodiesBeginAndEndOnce) {
    std::vector<Shape> sensors = bar();
    for (Shape& shape : sensors) {
        shape.sensor = true;
        // Sensor events don't depend on the collision filter: this bar collides with nothing and
        // is still reported.
        shape.filter = NO_COLLISIONS;
    }
    add(BodyType::Static, sensors, OTHER);
    const BodyPtr mover = addMover(train(), {0, 95}, {0, -400});
    record(InteractionType::Sensor);
    run(5);
    mover->scaleShapes(1); // Rebuilding its shapes does not interrupt it.
    run(25);
    // The train overlaps the bar while its y lies between 90 and -50. Going down from 95 by 10 a
    // step, it is inside at 85, 75 and so on to -45, which makes 14 steps. The gaps between its
    // boxes cause no extra end or begin, and the velocity shows that a sensor does not slow it.
    EXPECT_EQ(events, "(" + std::string(14, '.') + ")");
    EXPECT_EQ(mover->velocity(), (Point{0, -400}));
}

TEST_F(SpaceTest, ACollisionIsReportedOnceWithItsWholeImpulse) {
    add(BodyType::Static, bar(), OTHER);
    const BodyPtr mover = addMover(train(), {0, -90}, {0, 300});
    mover->setAllowRotation(false);
    record(InteractionType::Collision);
    Contact contact;
    Contact reversed;
    listen(InteractionPhase::Begin, InteractionType::Collision, [&](const Interaction& it) { contact = it.contact; });
    // The same collision seen from the other side, with a wildcard for the partner. The normal and
    // the impulse must both be turned round.
    space.on(InteractionPhase::Begin, InteractionType::Collision, OTHER, ANY_BODY)
        .add(lifetime, [&](const Interaction& it) { reversed = it.contact; });
    run(20);

    EXPECT_THAT(events, testing::MatchesRegex(R"(\(\.+\))"));
    EXPECT_NEAR(mover->velocity().y, -300, 1);
    EXPECT_NEAR(contact.normal.y, 1, 1e-9);
    // Turning 300 into -300 changes the speed by 600, so the impulse is 600 times the mass. A
    // smaller value would mean that just some of the touching pairs of shapes were added up.
    EXPECT_NEAR(contact.impulse.y, 600 * mover->mass(), 1);
    EXPECT_EQ(reversed.normal, -contact.normal);
    EXPECT_EQ(reversed.impulse, -contact.impulse);
    ASSERT_FALSE(contact.points.empty());
    EXPECT_NEAR(contact.points[0].y, 0, 5);
}

TEST_F(SpaceTest, ADecisionHoldsUntilTheBodiesPart) {
    add(BodyType::Static, bar(), OTHER);
    // A floor with its surface at y = -140, which sends the train back. The space of 140 below the
    // bar is longer than the train, so the two do part before they meet again.
    add(BodyType::Static, {Shape::box({-200, -400, 400, 260}, RUBBER)}, 0);
    const BodyPtr mover = addMover(train(), {0, 150}, {0, -400});
    mover->setAllowRotation(false);
    std::vector<bool> fromBelow;
    // The normal points from the first tag's body to the second's, so it is positive while the
    // mover is on the side of larger y.
    space.judgeCollisions(OTHER, MOVER, [&](const Body&, const Body&, Point normal) {
        fromBelow.push_back(normal.y > 0);
        return normal.y > 0 ? CollisionDecision::Ignore : CollisionDecision::Accept;
    });
    run(31);
    // Six pairs of shapes can touch, yet the judge is asked once per meeting. The first answer
    // lets the train pass completely. After the bounce it comes from the other side, is asked
    // about again and is stopped.
    EXPECT_THAT(fromBelow, ElementsAre(true, false));
    EXPECT_LT(mover->position().y, -35);
}

TEST_F(SpaceTest, FluidsReportAreaAndCentroidAndStopNothing) {
    Shape water = Shape::box({-20, -10, 40, 20});
    water.fluid = Fluid{0, 0};
    const BodyPtr mover = addMover({water}, {10, 0});
    // With collisions filtered out the fluid is still reported, as with sensors.
    add(BodyType::Static, bar(), OTHER)->setShapeFilters(NO_COLLISIONS);
    std::vector<Region> overlaps;
    listen(InteractionPhase::Ongoing, InteractionType::Fluid, [&](const Interaction& it) { overlaps = it.overlaps; });
    run(3);

    ASSERT_EQ(overlaps.size(), 2U);
    // The order of the regions is not part of the promise, so they are sorted by area first.
    std::ranges::sort(overlaps, {}, &Region::area);
    // At x = 10 the water covers x from -10 to 30 and y from -10 to 10, and the bar begins at y =
    // 0. The left box shares 10 by 10 with it, the right one 30 by 10, and each overlap is its own
    // region.
    EXPECT_NEAR(overlaps[0].area, 100, 1e-6);
    EXPECT_LT((overlaps[0].centroid - Point{-5, 5}).length(), 1e-6);
    EXPECT_NEAR(overlaps[1].area, 300, 1e-6);
    EXPECT_LT((overlaps[1].centroid - Point{15, 5}).length(), 1e-6);
    EXPECT_EQ(mover->position(), (Point{10, 0}));
}

TEST_F(SpaceTest, ABallOfHalfTheFluidsDensityFloatsHalfUnder) {
    Shape water = Shape::box({-200, 0, 400, 400});
    water.fluid = Fluid{2, 4};
    add(BodyType::Static, {water}, OTHER);
    const BodyPtr mover = addMover({ball(20)}, {0, 100});
    space.gravity = {0, 200};
    run(800);
    // The surface is at y = 0 and gravity points to larger y. Half under means that the ball's
    // centre rests on the surface. Twenty seconds let the bobbing die down.
    EXPECT_NEAR(mover->position().y, 0, 1);
}

TEST_F(SpaceTest, AListenerMayRemoveABodyWhichIsThenNotReportedAgain) {
    // Held weakly, so the space is the coin's one lasting owner and its removal can be seen to
    // destroy it.
    const std::weak_ptr<Body> coin = add(BodyType::Dynamic, {ball(10)}, OTHER);
    addMover({ball(10)}, {-22, 0}, {200, 0});
    addMover({ball(10)}, {22, 0}, {-200, 0});
    record(InteractionType::Collision);
    // Both balls start 2 away from the coin and cover 5 a step, so they reach it in the same step.
    // The first begin removes the coin. The second ball's begin must then be dropped, and so must
    // the steps and the end of the first.
    listen(InteractionPhase::Begin, InteractionType::Collision, [](const Interaction& it) { it.second.leaveSpace(); });
    run(3);
    EXPECT_EQ(events, "(");
    EXPECT_EQ(space.bodies().size(), 2U);
    EXPECT_TRUE(coin.expired());
}

TEST_F(SpaceTest, NothingTunnelsOrGainsEnergyAtTheSpeedCap) {
    // A bounce above 1 would add speed at each wall if it were taken at its word.
    const Material lively{1.1, 0, 0, 1, 0};
    add(BodyType::Static,
        {Shape::box({-340, -340, 680, 40}, lively), Shape::box({-340, 300, 680, 40}, lively),
         Shape::box({-340, -340, 40, 680}, lively), Shape::box({300, -340, 40, 680}, lively)},
        OTHER);
    RandomStream random(1);
    for (int shot = 0; shot < 40; ++shot) {
        const BodyPtr mover =
            addMover(shot % 2 == 0 ? train() : std::vector{ball(8)}, {}, Point::polar(1e6, random.between(0, 7)));
        for (int i = 0; i < 100; ++i) {
            run(1);
            // The walls' inner faces are at 300 and the body's position may go 10 beyond that,
            // still well within a wall 40 thick.
            ASSERT_TRUE(Rect::centred(620, 620).contains(mover->position())) << shot;
            ASSERT_LE(mover->velocity().length(), Space::MAX_SPEED + 1e-6);
        }
        // Takes the body out so that the next shot flies alone.
        mover->leaveSpace();
    }
    const BodyPtr slow = addMover({ball(8)}, {}, {500, 0});
    run(400);
    EXPECT_NEAR(slow->velocity().length(), 500, 1e-6);
}

TEST_F(SpaceTest, DragTakesItsShareEachSecondHoweverTheStepIsDivided) {
    space.linearDrag = 0.4;
    space.angularDrag = 0.6;
    const BodyPtr mover = addMover(train(), {}, {3000, 0});
    mover->setAngularVelocity(10);
    run(40);
    // Forty steps are one second, so a drag of 0.4 leaves 0.6 of 3000. In the same way 0.6 leaves
    // 0.4 of the spin of 10. Taking 0.4 times the step length off at each step would miss the
    // tolerance.
    EXPECT_NEAR(mover->velocity().x, 1800, 1e-6);
    EXPECT_NEAR(mover->angularVelocity(), 4, 1e-6);
    // The count follows the calls to step, even for a body this fast.
    EXPECT_EQ(space.stepCount(), 40);
}

TEST_F(SpaceTest, AGradualImpulseActsOnceHoweverTheStepIsDivided) {
    const BodyPtr mover = addMover({ball(30)}, {}, {4000, 0});
    // Applied at the ball's centre, so it causes no spin. The high sideways speed is there to make
    // the space divide its steps.
    mover->applyGradualImpulse({0, 50}, mover->position());
    run(3);
    EXPECT_NEAR(mover->velocity().y, 50 / mover->mass(), 1e-6);
}

TEST_F(SpaceTest, MassFollowsTheShapesWhileOriginAndLockStay) {
    const BodyPtr body = addMover({Shape::box({-50, -50, 100, 100})}, {7, 9});
    body->setAllowRotation(false);
    body->addShapes({Shape::box({50, -50, 100, 100})});
    body->scaleShapes(0.5);
    body->setShapeMaterials({.density = 10});
    EXPECT_DOUBLE_EQ(body->mass(), 25);
    // The two boxes span x from -50 to 150, and halved from -25 to 75. Their centre is 25 right of
    // the origin, and the origin has stayed at 7, which gives 32.
    EXPECT_EQ(body->worldCentreOfMass(), (Point{32, 9}));

    body->applyImpulse({0, 100}, body->position());
    EXPECT_EQ(body->velocity(), (Point{0, 4}));
    EXPECT_EQ(body->angularVelocity(), 0);
    body->setAllowRotation(true);
    body->applyImpulse({0, 100}, body->position());
    // The impulse acts at the origin, 25 left of the centre of mass, so its turning moment is -25
    // * 100. It is divided by the moment of inertia of the joined box, which is 100 by 50. While
    // rotation was locked the same impulse gave no spin.
    EXPECT_NEAR(body->angularVelocity(), -25 * 100 / (25 * (100 * 100 + 50 * 50) / 12.0), 1e-9);

    body->setRotation(std::numbers::pi / 2);
    const BodyPtr twin = body->copy();
    EXPECT_LT((twin->position() - Point{7, 9}).length(), 1e-9);
    // A quarter turn about the origin carries the centre's offset from (25, 0) to (0, 25).
    EXPECT_LT((twin->worldCentreOfMass() - Point{7, 34}).length(), 1e-9);
    EXPECT_EQ(twin->space(), nullptr);
}

TEST_F(SpaceTest, QueriesSeeOutlinesAndFollowATeleport) {
    Shape sensor = ball(50);
    sensor.sensor = true;
    const BodyPtr round = add(BodyType::Static, {sensor}, OTHER);
    const BodyPtr mover = addMover(train(), {1000, 0});
    // No step follows, so the queries must use the new place at once and not one remembered from
    // the last step.
    mover->setPosition({100, 0});

    // The round body's edge is at x = 50, which is 30 from the query's centre: a radius of 31
    // reaches it and 29 does not.
    EXPECT_THAT(space.bodiesInCircle({80, 0}, 31), ElementsAre(mover, round));
    EXPECT_THAT(space.bodiesInCircle({80, 0}, 29), ElementsAre(mover));
    EXPECT_THAT(space.bodiesInBox({-1000, -5, 2000, 10}), ElementsAre(round, mover));
    // The nearest corner (40, 40) is about 56.6 from the middle, beyond the radius of 50.
    EXPECT_THAT(space.bodiesInBox({40, 40, 30, 30}), IsEmpty()); // Only the circle's bounding box reaches here.
}

// Compares the test for one body with the list for the same area. The bodies differ in filter,
// sensor, fluid and rotation, and the check asks for agreement alone, whichever of them a query
// lists.
TEST_F(SpaceTest, ABodyIsInAnAreaExactlyWhenTheQueryListsIt) {
    Shape sensor = ball(50);
    sensor.sensor = true;
    Shape ghost = Shape::box({-30, -30, 60, 60});
    ghost.filter = NO_COLLISIONS;
    Shape grouped = ball(20);
    grouped.filter = {2, 2};
    Shape pool = ball(30);
    pool.fluid = Fluid{};
    const std::vector<BodyPtr> bodies{addMover(train(), {100, 0}),
                                      add(BodyType::Static, {sensor}, OTHER, {-60, 40}),
                                      add(BodyType::Static, {ghost}, OTHER, {0, -120}),
                                      add(BodyType::Dynamic, {grouped}, OTHER, {40, 100}),
                                      addMover({ball(10)}, {200, 100}),
                                      add(BodyType::Static, {pool}, OTHER, {-150, -150})};
    bodies[0]->setRotation(0.7);
    const auto lists = [](const std::vector<BodyPtr>& found, const BodyPtr& body) {
        return std::ranges::find(found, body) != found.end();
    };

    // A fixed seed keeps the trials the same from run to run.
    Random::seed(5);
    for (int trial = 0; trial < 400; ++trial) {
        const Point centre{Random::between(-250, 300), Random::between(-250, 250)};
        const double radius = Random::between(0, 120);
        const Rect box{centre.x, centre.y, Random::between(1, 150), Random::between(1, 150)};
        for (const BodyPtr& body : bodies) {
            EXPECT_EQ(space.isInCircle(*body, centre, radius), lists(space.bodiesInCircle(centre, radius), body));
            EXPECT_EQ(space.isInBox(*body, box), lists(space.bodiesInBox(box), body));
        }
    }
    // A circle that only just meets the ball, and a box that only just meets it.
    EXPECT_EQ(space.isInCircle(*bodies[4], {180, 100}, 10), lists(space.bodiesInCircle({180, 100}, 10), bodies[4]));
    // Both areas end at x = 190, exactly where the ball of radius 10 at x = 200 begins. Rounding
    // could make two separate calculations disagree here.
    EXPECT_EQ(space.isInBox(*bodies[4], {170, 90, 20, 20}), lists(space.bodiesInBox({170, 90, 20, 20}), bodies[4]));

    // The vector still owns the body, so it can be asked about after leaving the space, and must
    // then be in no area.
    space.remove(*bodies[4]);
    EXPECT_FALSE(space.isInCircle(*bodies[4], {200, 100}, 50));
    EXPECT_FALSE(space.isInBox(*bodies[4], {150, 50, 100, 100}));
}

TEST_F(SpaceTest, AJointPullsWithoutOvershootAndWithinItsForce) {
    const BodyPtr mover = addMover(train(), {});
    const auto joint = std::make_shared<PivotJoint>(PivotJoint{100000, 7, mover, {0, 0}, {100, 0}});
    space.addJoint(joint);
    for (int i = 0; i < 20; ++i) {
        run(1);
        // Checked after every step, since a joint that swings past its anchor and back could still
        // end near 100.
        EXPECT_LE(mover->position().x, 100.001);
    }
    EXPECT_NEAR(mover->position().x, 100, 0.1);

    *joint = {100000, 7, mover, {0, 50}, {-100, 200}};
    // The joint was changed in place while the space holds it. It now pulls at a point off the
    // body's centre, so the train has to turn as well as move, hence the wider tolerance.
    run(200);
    EXPECT_LT((mover->localToWorld({0, 50}) - joint->worldAnchor).length(), 15);

    *joint = {10, 7, addMover({ball(10)}, {900, 0}), {}, {2000, 0}};
    run(1);
    // Far from its anchor the joint pulls with its full force of 10. One step of that gives a
    // speed of force times time divided by mass.
    EXPECT_NEAR(joint->body->velocity().x, 10 * STEP.count() / joint->body->mass(), 1e-9);
}

} // namespace
} // namespace platform::physics
