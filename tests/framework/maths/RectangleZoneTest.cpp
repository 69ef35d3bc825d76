/*
 * Checks which edges a rectangle zone owns and how it scatters random points a minimum distance
 * apart.
 */
#include "framework/maths/RectangleZone.hpp"

#include <gtest/gtest.h>

namespace com::pellbrook::maths {
namespace {

const RectangleZone ZONE(-200, -500, 400, 400);

TEST(RectangleZone, OwnsItsTopLeftEdgesOnly) {
    EXPECT_TRUE(ZONE.contains({-200, -500}));
    // The edges at x = -200 + 400 = 200 and y = -500 + 400 = -100 are already outside.
    EXPECT_FALSE(ZONE.contains({200, -500}));
    EXPECT_FALSE(ZONE.contains({-200, -100}));
}

TEST(RectangleZone, ScattersPointsInsideAndApart) {
    for (int draw = 0; draw < 200; ++draw) {
        const std::vector<Vector2D> points = ZONE.randomPoints(4, 200);
        ASSERT_EQ(points.size(), 4U);
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_TRUE(ZONE.contains(points[i]));
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_GE(Vector2D::distance(points[i], points[j]), 200);
            }
        }
    }
    // A request for no points still yields one.
    EXPECT_EQ(ZONE.randomPoints(0).size(), 1U);
}

TEST(RectangleZone, GivesUpWhenThePointsCannotFit) {
    // The diagonal is about 566 long, so no two points can be 600 apart.
    EXPECT_THROW((void)ZONE.randomPoints(2, 600), std::runtime_error);
}

} // namespace
} // namespace com::pellbrook::maths
