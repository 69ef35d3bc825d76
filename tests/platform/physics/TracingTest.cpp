/*
 * Turns shapes given as inside-or-outside tests into outlines, simplifies those and cuts them into
 * convex pieces, checking each stage. Known shapes are compared by radius or area. Random stars,
 * noise and tangled outlines then try the cutting on input that nobody would draw. Fixed seeds
 * make the random shapes repeatable.
 */
#include "platform/physics/Tracing.hpp"

#include "platform/core/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>

namespace platform::physics {
namespace {

using std::numbers::pi;

// Gives -1 inside and 1 outside with nothing between. The value doesn't tell how near the edge is,
// so the tracer can find it solely by probing further points.
struct Formula : IsoFunction {
    explicit Formula(std::function<bool(Point)> test) : isInside(std::move(test)) {}
    double iso(double x, double y) const override { return isInside({x, y}) ? -1 : 1; }

    std::function<bool(Point)> isInside;
};

// Runs from -100 to 100 both ways, with an area of 40000.
const Rect BOUNDS = Rect::centred(200, 200);

/// The pieces' total area, having checked that each is convex and clockwise.
double convexArea(const std::vector<Polygon>& pieces) {
    double area = 0;
    for (const Polygon& piece : pieces) {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Point corner = piece[(i + 1) % piece.size()];
            // Looks at the turn at each corner in order. With y pointing down, a positive cross
            // product is a clockwise turn, and the small tolerance admits straight corners and
            // rounding.
            EXPECT_GE((corner - piece[i]).cross(piece[(i + 2) % piece.size()] - corner), -1e-6);
        }
        area += signedArea(piece);
    }
    return area;
}

TEST(Tracing, EachRefinementHalvesTheError) {
    const Formula disc([](Point p) { return p.length() < 77; });
    for (const int refinements : {0, 2, 5}) {
        const auto outlines = traceOutlines(disc, BOUNDS, {8, 8}, refinements);
        ASSERT_EQ(outlines.size(), 1U);
        for (const Point corner : outlines[0]) {
            // The allowed error starts at 4, half a cell, and is halved by each refinement: 1
            // after two and 0.125 after five.
            EXPECT_NEAR(corner.length(), 77, 4.0 / (1 << refinements));
        }
    }
}

TEST(Tracing, FillsHolesWithWhatLiesInThem) {
    const Formula target([](Point p) { return p.length() < 20 || (p.length() > 50 && p.length() < 90); });
    const auto outlines = traceOutlines(target, BOUNDS, {8, 8}, 3);
    ASSERT_EQ(outlines.size(), 1U);
    // The ring from 50 to 90 has a hole with a disc in it. One outline comes back with the area of
    // the full disc of 90, so neither the hole nor the inner disc gets its own.
    EXPECT_NEAR(signedArea(outlines[0]), pi * 90 * 90, 300);
}

TEST(Tracing, ClosesARegionAlongTheBoundsAndSimplifiesIt) {
    // There is no edge within the bounds to follow, so the outline has to close along the bounds
    // themselves.
    const auto outlines = traceOutlines(Formula([](Point) { return true; }), BOUNDS, {8, 8}, 4);
    ASSERT_EQ(outlines.size(), 1U);
    const Polygon simple = simplify(outlines[0], 1.5);
    EXPECT_LE(simple.size(), 8U);
    EXPECT_NEAR(signedArea(simple), 40000, 400);
}

TEST(Tracing, CutsAnLIntoFewPiecesWhicheverWayItRuns) {
    // An upright of 10 by 30 and a foot of 20 by 10 make an area of 500. The corner at (15, 30)
    // lies on a straight edge and must not cost an extra piece.
    Polygon outline{{0, 0}, {10, 0}, {10, 20}, {30, 20}, {30, 30}, {15, 30}, {0, 30}};
    for (int way = 0; way < 2; ++way) {
        const auto pieces = decomposeConvex(outline);
        EXPECT_LE(pieces.size(), 3U);
        EXPECT_DOUBLE_EQ(convexArea(pieces), 500);
        // The second round gets the corners in the opposite order. convexArea still demands
        // clockwise pieces, so the cutting must not depend on the direction.
        std::ranges::reverse(outline);
    }
}

TEST(Tracing, SpikyOutlinesAreTiledExactly) {
    RandomStream random(3);
    for (int corners = 4; corners < 120; ++corners) {
        Polygon star;
        for (int i = 0; i < corners; ++i) {
            // The angle grows evenly, so the edges don't cross however much the radius jumps. That
            // makes the signed area the true one, and overlapping or missing pieces would show in
            // the sum.
            star.push_back(Point::polar(random.between(3, 150), 2 * pi * i / corners));
        }
        EXPECT_NEAR(convexArea(decomposeConvex(star)), signedArea(star), 1e-4) << corners;
    }
}

TEST(Tracing, SurvivesNoiseAndTangles) {
    RandomStream random(4);
    for (int round = 0; round < 300; ++round) {
        const Formula noise([round](Point p) {
            // The point itself seeds the answer, so asking again about a point in the same round
            // gives the same result, as a tracer needs. Neighbouring points have nothing to do
            // with each other.
            return RandomStream(std::hash<double>{}(p.x * 1000 + p.y + round * 0.001)).unit() < 0.55;
        });
        for (const Polygon& outline : traceOutlines(noise, Rect::centred(80, 80), {8, 8}, 2)) {
            EXPECT_GE(convexArea(decomposeConvex(simplify(outline, 1.5))), 0);
        }
        Polygon tangle(3 + random.below(20));
        for (Point& corner : tangle) {
            // Few grid places for up to 22 corners make repeated points, straight runs and
            // crossing edges common. Such an outline has no clear area, so the pieces are checked
            // just for their shape and direction.
            corner = {random.below(6) * 10.0, random.below(6) * 10.0};
        }
        EXPECT_GE(convexArea(decomposeConvex(simplify(tangle, 1.5))), 0);
    }
}

} // namespace
} // namespace platform::physics
