/*
 * Redraws the whole picture on each call: first the veil, then each body's shapes with a mark at
 * the centre of mass of dynamic ones, and last the joints. Everything but the veil is turned into
 * a polygon in the drawer's coordinates in the shared `corners` buffer and clipped to the area
 * before it is drawn.
 */
#include "platform/physics/DebugDrawer.hpp"

#include "platform/physics/PivotJoint.hpp"
#include "platform/physics/Space.hpp"

namespace platform::physics {

namespace {

constexpr double VEIL_ALPHA = 0.35;
constexpr double MARK_RADIUS = 3;
constexpr std::uint32_t STATIC_COLOUR = 0xC8C8C8;
constexpr std::uint32_t DYNAMIC_COLOUR = 0x7CFF6B;
constexpr std::uint32_t SENSOR_COLOUR = 0xFFD84A;
constexpr std::uint32_t FLUID_COLOUR = 0x5AC8FF;
constexpr std::uint32_t MARK_COLOUR = 0xFF5A5A;

std::uint32_t colourOf(const Body& body, const Shape& shape) {
    // A shape that is both sensor and fluid shows as a sensor, which is also how the tracker
    // treats it.
    if (shape.sensor) {
        return SENSOR_COLOUR;
    }
    if (shape.fluid) {
        return FLUID_COLOUR;
    }
    return body.isDynamic() ? DYNAMIC_COLOUR : STATIC_COLOUR;
}

} // namespace

void DebugDrawer::draw(const Space& space, const Matrix& view) {
    graphics().clear().beginFill(_backgroundColour, VEIL_ALPHA).drawRect(_area).endFill();

    const Polygon window = std::get<Polygon>(physics::Shape::box(_area).outline);
    Polygon corners;
    Polygon scratch;
    const auto drawClipped = [&](std::uint32_t colour) {
        // Clips `corners` in place, so each caller must fill it afresh.
        clip(corners, window, scratch);
        if (!corners.empty()) {
            graphics().lineStyle(1, colour).drawPolygon(corners);
        }
    };
    const auto drawMark = [&](Point world) {
        // The circle is given in world units, so marks grow and shrink with the view.
        physics::Shape{Circle{MARK_RADIUS, world}}.toPolygon(view, corners);
        drawClipped(MARK_COLOUR);
    };

    for (const auto& body : space.bodies()) {
        for (const physics::Shape& shape : body->shapes()) {
            shape.toPolygon(body->transform().then(view), corners);
            drawClipped(colourOf(*body, shape));
        }
        if (body->isDynamic()) {
            drawMark(body->worldCentreOfMass());
        }
    }
    for (const auto& joint : space.joints()) {
        if (joint->body) {
            // A polygon of two corners, drawn as a line between the places that the joint should
            // hold together.
            corners = {view.apply(joint->worldAnchor), view.apply(joint->body->localToWorld(joint->bodyAnchor))};
            drawClipped(MARK_COLOUR);
        }
    }
}

} // namespace platform::physics
