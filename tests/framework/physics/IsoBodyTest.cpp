/*
 * Traces drawn boxes into physics bodies and checks their mass, centring and shape options. The
 * helper draws the boxes, samples the drawing and traces it over its bounds. Results are compared
 * with tolerances, because traced outlines only approximate the boxes.
 */
#include "framework/physics/IsoBody.hpp"

#include "framework/physics/DisplayObjectBitmapIso.hpp"
#include "platform/classic/Shape.hpp"

#include <gtest/gtest.h>

namespace com::pellbrook::physics {
namespace {

using platform::physics::Body;
using platform::physics::MASS_PER_AREA;

std::shared_ptr<Body> traceBoxes(const std::vector<Rect>& boxes, const IsoBodyOptions& options = {}) {
    const auto drawing = std::make_shared<classic::Shape>();
    // The drawing's own position must not show in the body: the expected centres below leave it
    // out.
    drawing->setPosition({900, 900});
    for (const Rect& box : boxes) {
        drawing->graphics().beginFill(0).drawRect(box).endFill();
    }
    const DisplayObjectBitmapIso iso(drawing);
    return IsoBody::run(iso, iso.bounds, options);
}

TEST(IsoBody, CentresIslandsOnTheirCommonMassWhereverTheyAreDrawn) {
    for (const Point at : {Point{0, 0}, Point{-333, -71}, Point{250, 13}}) {
        const auto body = traceBoxes({{at.x, at.y, 100, 100}, {at.x + 300, at.y, 100, 300}});
        EXPECT_NEAR(body->mass() / MASS_PER_AREA, 40000, 1500);
        // Areas of 10000 and 30000 with centres (50, 50) and (350, 150) average to (275, 125). The
        // graphic moves back by that much, which puts the centre of mass on the body's origin.
        EXPECT_LT((body->userData.graphicOffset + at + Point{275, 125}).length(), 3);
        EXPECT_LT(body->localCentreOfMass().length(), 1e-6);
        EXPECT_EQ(body->position(), Point{});
        EXPECT_EQ(body->space(), nullptr);
    }
}

TEST(IsoBody, OptionsReachEveryShape) {
    const auto body = traceBoxes({{0, 0, 100, 100}},
                                 {.material = {.density = 3}, .sensor = true, .fluid = true, .offset = {{7, -9}}});
    // A given offset replaces the centring, so the box's centre goes from (50, 50) to (57, 41).
    EXPECT_EQ(body->userData.graphicOffset, (Point{7, -9}));
    EXPECT_LT((body->localCentreOfMass() - Point{57, 41}).length(), 2);
    for (const auto& shape : body->shapes()) {
        EXPECT_TRUE(shape.sensor && shape.fluid && shape.material.density == 3);
    }
}

TEST(IsoBody, SpecksAndEmptyDrawingsGiveNoShapes) {
    EXPECT_TRUE(traceBoxes({})->shapes().empty());
    const auto body = traceBoxes({{0, 0, 1, 1}, {100, 100, 80, 80}}, {.simplification = 3});
    // The centre is that of the larger box, 100 + 80 / 2 = 140 each way.
    EXPECT_LT((body->userData.graphicOffset + Point{140, 140}).length(), 4);
}

} // namespace
} // namespace com::pellbrook::physics
