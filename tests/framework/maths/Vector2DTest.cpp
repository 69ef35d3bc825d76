/*
 * Checks the vector's directions, arithmetic, rounding, conversion between display objects and
 * pool of reusable vectors. Operations return pointers to new vectors, while the setter and the
 * rounding change a vector in place. The pool is static, so what one test leaves in it stays for
 * the next in the same process.
 */
#include "framework/maths/Vector2D.hpp"

#include "platform/classic/Container.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace com::pellbrook::maths {
namespace {

using std::numbers::pi;

TEST(Vector2D, AnglesRunClockwiseFromUp) {
    // The y axis points down. The last pair guards the seam: a negative zero in x must still give
    // pi, not -pi.
    const std::pair<Vector2D, double> cases[]{
        {Vector2D::UP, 0}, {Vector2D::RIGHT, pi / 2}, {Vector2D::DOWN, pi}, {Vector2D::LEFT, -pi / 2}, {{-0.0, 1}, pi}};
    for (const auto& [vector, angle] : cases) {
        EXPECT_DOUBLE_EQ(vector.angle(), angle);
        EXPECT_TRUE(Vector2D::newFromAngle(angle)->equals(vector, 1e-9));
    }
    EXPECT_DOUBLE_EQ(Vector2D(5, 5).angleTo({9, 5}), pi / 2);
}

TEST(Vector2D, OperationsGiveANewVectorAndLeaveTheirOwnAlone) {
    const Vector2D v{3, 4};
    // The two rotations turn opposite ways: a quarter turn takes (3, 4) to (4, -3) or to (-4, 3).
    // About (3, 0), the arm (0, 4) becomes (-4, 0) and ends at (-1, 0). The vector is 5 long, so
    // atLeast(10) doubles it and inverseSquare leaves it 1/25 long.
    const std::pair<Vector2D::Ptr, Vector2D> cases[]{
        {v.rotate(pi / 2), {4, -3}},
        {v.rotateAbout(pi / 2), {-4, 3}},
        {v.rotateAbout(pi / 2, {3, 0}), {-1, 0}},
        {v.normal(), {-4, 3}},
        {v.normal(false), {4, -3}},
        {v.atLeast(10), {6, 8}},
        {v.atLeast(2), {3, 4}},
        {v.upTo(1), {0.6, 0.8}},
        {v.clamp(10, 20), {6, 8}},
        {v.clamp(0, 1), {0.6, 0.8}},
        {v.clamp(1, 10), {3, 4}},
        {v.reflect(Vector2D::UP), {3, -4}},
        {v.inverseSquare(), {0.024, 0.032}},
        {v.interpolateTo({7, 0}, 0.25), {4, 3}},
    };
    for (const auto& [result, expected] : cases) {
        EXPECT_TRUE(result->equals(expected, 1e-9)) << result->toString() << " is not " << expected.toString();
    }
    EXPECT_EQ(v.toString(), "V2D[3, 4]");
    EXPECT_TRUE(std::isnan(Vector2D::ORIGIN.normalised()->x));
}

TEST(Vector2D, FastRotationStaysCloseOverSeveralTurns) {
    for (double a = -20; a < 20; a += 0.37) {
        EXPECT_TRUE(Vector2D::RIGHT.rotate(a, true)->equals(*Vector2D::RIGHT.rotate(a), 0.002)) << a;
    }
    EXPECT_TRUE(std::isnan(Vector2D::RIGHT.rotate(INFINITY, true)->x));
    // Turn by turn, this angle would never come down, since a turn is lost in its rounding.
    EXPECT_NEAR(Vector2D::RIGHT.rotate(1e300, true)->length(), 1, 0.01);
}

TEST(Vector2D, RoundsHalvesUpAndCutsStrayDigits) {
    Vector2D v{-1.25, 1.25};
    // -1.25 is -2.5 steps of 0.5, and the half goes up to -2 steps, not away from zero to -3.
    v.roundToNearest(0.5);
    EXPECT_EQ(v.toString(), "V2D[-1, 1.5]");
    v.setFromNumbers(0.1 + 0.2, -12.3456);
    v.roundToPlaces();
    EXPECT_EQ(v.toString(), "V2D[0.3, -12.35]");
}

TEST(Vector2D, NearestPrefersTheEarlier) {
    const Vector2D others[]{{9, 0}, {0, 2}, {2, 0}};
    // The last two tie at distance 2. The result points into the caller's array, so it lives no
    // longer than that.
    EXPECT_EQ(Vector2D::nearest(Vector2D::ORIGIN, others), &others[1]);
    EXPECT_EQ(Vector2D::nearest(Vector2D::ORIGIN, {}), nullptr);
}

TEST(Vector2D, MovesBetweenDisplayObjects) {
    const auto root = std::make_shared<classic::Container>();
    const auto from = root->add<classic::Shape>();
    const auto to = root->add<classic::Shape>();
    from->setPosition({100, 0});
    from->graphics().beginFill(0).drawRect({0, 0, 20, 40});
    to->setScale(2);
    // (4, 6) is (104, 6) in the parent, and the target's scale of 2 halves it. Likewise the
    // drawing's centre, (10, 20), goes through (110, 20) to (55, 10).
    EXPECT_EQ(Vector2D(4, 6).switchDO(*from, *to)->toString(), "V2D[52, 3]");
    EXPECT_EQ(Vector2D::newFromTrueCenter(*from, *to).toString(), "V2D[55, 10]");
}

TEST(Vector2D, PoolFillsToItsLimit) {
    Vector2D::vectorPool.clear();
    Vector2D::fillPool(80);
    // Filling tops up to a level, so 30 changes nothing. Adding stops at a cap: 80 + 50 ends at
    // 100, and a later cap of 90 takes none away.
    Vector2D::fillPool(30);
    EXPECT_EQ(Vector2D::vectorPool.size(), 80U);
    Vector2D::addToPool(50, 100);
    Vector2D::addToPool(50, 90);
    EXPECT_EQ(Vector2D::vectorPool.size(), 100U);
}

TEST(Vector2D, PoolHandsBackWhatWasReturnedEvenTwice) {
    const Vector2D::Ptr vector = Vector2D::UP.clone();
    vector->returnToPool();
    // The second return puts the same object in the pool again, so both clones below are one
    // object with shared contents.
    vector->returnToPool();
    EXPECT_EQ(Vector2D::LEFT.clone(), vector);
    EXPECT_EQ(Vector2D::RIGHT.clone(), vector);

    Vector2D(1, 2).returnToPool();
    EXPECT_TRUE(Vector2D::DOWN.clone()->equals(Vector2D::DOWN));
}

} // namespace
} // namespace com::pellbrook::maths
