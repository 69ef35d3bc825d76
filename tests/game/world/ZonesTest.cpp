/*
 * Checks the good and bad target zones: their shapes, where they are placed, what they do to
 * objects that reach them, and how the good one grows. The tests call effect() or growGoodZone()
 * themselves and then look at signals, counters and sizes.
 */
#include "game/game/zones/TargetZones.hpp"
#include "tests/game/world/WorldFixture.hpp"

namespace test {
namespace {

class Zones : public WorldFixture {
protected:
    TargetZones zones;
    TargetArea& good = *zones.good;
    TargetArea& bad = *zones.bad;
};

TEST(ZoneShape, OverlapsUpToTheEdges) {
    struct Case {
        bool firstIsRect;
        bool secondIsRect;
        Point touching;
    };
    // A band's size is its full height, a circle's is its radius. Bands of 100 and 200 touch at 50
    // + 100 = 150, a circle of 100 and a band of 200 at 100 + 100 = 200, and two circles at 300,
    // the length of {180, 240}.
    const Case cases[]{
        {true, true, {900, 150}}, {false, true, {900, 200}}, {true, false, {900, -250}}, {false, false, {180, 240}}};
    for (const Case& each : cases) {
        const ZoneShape first{{}, 100, each.firstIsRect};
        EXPECT_FALSE(first.overlaps({each.touching, 200, each.secondIsRect}));
        EXPECT_TRUE(first.overlaps({each.touching * 0.99, 200, each.secondIsRect}));
    }
    // The edge itself counts for a band, 50 + 30 = 80, but not for a circle, 100 + 30 = 130.
    EXPECT_TRUE((ZoneShape{{}, 100, true}).reaches({900, 80}, 30));
    EXPECT_FALSE((ZoneShape{{}, 100, false}).reaches({0, 130}, 30));
}

TEST_F(Zones, PlacementsKeepApartWhileTheBadZoneGrows) {
    bad.setEnabled(false);
    zones.pickRandomTargets();
    EXPECT_TRUE(!bad.enabled() && good.size() == 150 && !good.isRect());

    int bands = 0;
    for (int placement = 1; placement <= 400; ++placement) {
        zones.pickRandomTargets(true);
        // The bad zone gains 5 per placement up to 50, reached at the tenth. Taking that off
        // leaves the random draw, which has the same range as the good zone's.
        const double badDraw = bad.size() - std::min(5 * placement, 50);
        EXPECT_TRUE(badDraw >= 145 && badDraw < 195 && good.size() >= 145 && good.size() < 195) << placement;
        EXPECT_TRUE(bad.enabled());
        EXPECT_FALSE(good.overlapsTarget(bad));
        EXPECT_TRUE(!good.isRect() || good.x() == 0);
        bands += good.isRect() ? 1 : 0;
    }
    // One placement in four should be a band. The wide margin allows for chance.
    EXPECT_NEAR(bands, 100, 30);
}

TEST_F(Zones, TheGoodZoneReportsWhatReachesIntoIt) {
    good.setPosition({0, 0});
    launch({170, 0}, {});
    const auto egg = keep(physics.createBall(30, {0, 0}));
    // The zone's 150 and a coin's reach of 30 put the limit at 180, so this coin counts and the
    // one at -181 does not.
    keep(physics.createCoin({0, 179}));
    keep(physics.createCoin({0, -181}));
    std::vector<AbstractPhysObj*> scored;
    good.onBallScored.add(lifetime, [&](BallPhysObj& it) { scored.push_back(&it); });
    good.onDinoScored.add(lifetime, [&](DinoPhysObj& it) { scored.push_back(&it); });
    good.effect(physics);

    EXPECT_THAT(scored, testing::UnorderedElementsAre(egg.get(), dino.get()));
    EXPECT_EQ(std::tuple(good.coinsAffected, good.ballsAffected, good.dinosAffected), std::tuple(1, 1, 1));
    EXPECT_TRUE(egg->isInWorld());
}

TEST_F(Zones, TheBadZoneSwallowsWhatItsListenersLetGo) {
    bad.setIsRect(true);
    bad.setPosition({0, 100});
    auto egg = physics.createBall(30, {300, 100});
    // Held separately, because the listener gives up the egg in the middle of effect() while its
    // picture stays in the level for some frames more.
    const auto picture = egg->graphic;
    const auto body = egg->body;
    level->addChild(picture);
    bad.onBallDestroyed.add(lifetime, [&](BallPhysObj&) { egg = nullptr; });

    bad.setEnabled(false);
    bad.effect(physics);
    ASSERT_TRUE(egg);
    EXPECT_FALSE(bad.isIn(*body));

    bad.setEnabled(true);
    bad.effect(physics);
    EXPECT_FALSE(egg);
    EXPECT_EQ(body->space(), nullptr);
    run(13);
    EXPECT_EQ(picture->parent(), level.get());
    EXPECT_EQ(picture->x(), 300);
    run(15);
    EXPECT_EQ(picture->parent(), nullptr);
    EXPECT_THAT(picture->position(), IsNear(Point{120, 25}, 25));
}

TEST_F(Zones, EachEntryGrowsTheGoodZoneUntilItWouldTouchTheBadOne) {
    good.setPosition({0, 0});
    bad.setPosition({0, -380});
    dino->scoreGrowFactor = 1.2;
    // A step from outside to inside grows the zone by 1.2, staying inside does not: 150, 180, 216.
    // The last entry would give 259.2 and is refused.
    const std::pair<double, double> sizeByPlace[]{{290, 150}, {100, 180}, {100, 180}, {290, 180},
                                                  {100, 216}, {290, 216}, {100, 216}};
    for (const auto& [x, size] : sizeByPlace) {
        dino->body->setPosition({x, 0});
        zones.growGoodZone(*dino, zones.membership(*dino, physics).good);
        EXPECT_DOUBLE_EQ(good.size(), size);
    }
}

} // namespace
} // namespace test
