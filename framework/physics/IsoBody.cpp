/*
 * Traces a region into outlines, simplifies them, splits them into convex pieces and builds one
 * body from them all.
 */
#include "framework/physics/IsoBody.hpp"

namespace com::pellbrook::physics {

namespace engine = platform::physics;

std::shared_ptr<engine::Body> IsoBody::run(const engine::IsoFunction& iso, const Rect& bounds,
                                           const IsoBodyOptions& options) {
    const std::optional<engine::Fluid> fluid = options.fluid ? std::optional(engine::Fluid{}) : std::nullopt;
    std::vector<engine::Shape> shapes;
    for (const engine::Polygon& outline : engine::traceOutlines(iso, bounds, options.granularity, options.quality)) {
        const engine::Polygon simplified = engine::simplify(outline, options.simplification);
        // Simplifying can flatten a small outline to nothing, so the test comes after it.
        if (engine::isDegenerate(simplified)) {
            continue;
        }
        for (engine::Polygon& piece : engine::decomposeConvex(simplified)) {
            shapes.push_back(
                {.outline = std::move(piece), .material = options.material, .sensor = options.sensor, .fluid = fluid});
        }
    }

    auto body = std::make_shared<engine::Body>(engine::BodyType::Dynamic, std::move(shapes));
    // The centre is measured before the shapes move. With the centre of mass at (30, 20), the
    // offset is (-30, -20) and that point lands on the origin.
    const Point offset = options.offset.value_or(-body->localCentreOfMass());
    body->translateShapes(offset);
    // Kept so that the drawing can be shifted by the same amount as the shapes.
    body->userData.graphicOffset = offset;
    return body;
}

} // namespace com::pellbrook::physics
