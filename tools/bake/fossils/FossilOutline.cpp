// An outline is what a disc of the least thickness sweeps when its centre goes everywhere in the picture's core: the
// texels deep enough to hold the whole disc, and the centre lines of the stretches that are too thin for it.

#include "tools/bake/fossils/FossilOutline.hpp"

#include "platform/physics/Tracing.hpp"
#include "tools/bake/fossils/Mask.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

namespace physics = platform::physics;
using platform::Point;

// Lengths are in texels.
constexpr double DISC_RADIUS = MIN_THICKNESS / 2 * TEXELS_PER_UNIT;
/// A dead end that is less deep than this is a tip.
constexpr double TIP_DEPTH = 4.5 * TEXELS_PER_UNIT;
/// Half the width of the widest crack that is filled.
constexpr double CRACK_RADIUS = 1 * TEXELS_PER_UNIT;
constexpr int MARGIN = static_cast<int>(DISC_RADIUS) + 4;
constexpr double TOLERANCE = 0.6;

/// On a centre line the depth rises no faster than this in any direction. Towards a blunt corner it falls faster.
constexpr double MAX_CENTRE_LINE_SLOPE = 0.35;
constexpr int SLOPE_BASE = 3;

struct Texel {
    int x;
    int y;
};

/// Clockwise; those at even places share a side with the middle.
constexpr std::array<Texel, 8> AROUND{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

bool isOnCentreLine(const Distances& depths, Texel texel) {
    const double depth = depths.get(texel.x, texel.y);
    return depth >= TIP_DEPTH && std::ranges::none_of(AROUND, [&](Texel step) {
               const double rise = depths.get(texel.x + SLOPE_BASE * step.x, texel.y + SLOPE_BASE * step.y) - depth;
               return rise > MAX_CENTRE_LINE_SLOPE * SLOPE_BASE * std::hypot(step.x, step.y);
           });
}

/// Whether the texel can go without cutting the shape in two, opening a hole or being the last of an island.
bool isSpare(const Mask& mask, Texel texel) {
    const auto isSet = [&](std::size_t place) {
        const Texel step = AROUND.at(place % AROUND.size());
        return mask.get(texel.x + step.x, texel.y + step.y) != 0;
    };
    int branches = 0;
    for (std::size_t side = 0; side < AROUND.size(); side += 2) {
        branches += !isSet(side) && (isSet(side + 1) || isSet(side + 2)) ? 1 : 0;
    }
    return branches == 1;
}

/// Peels the shape from its edge inwards.
Mask coreOf(Mask shape) {
    const Distances depths = distancesTo(inverted(shape), 2 * DISC_RADIUS);
    std::vector<Texel> peel;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (shape.get(x, y) != 0 && depths.get(x, y) < DISC_RADIUS && !isOnCentreLine(depths, {x, y})) {
                peel.push_back({x, y});
            }
        }
    }
    std::ranges::stable_sort(peel, {}, [&depths](Texel texel) { return depths.get(texel.x, texel.y); });
    // A texel that holds two others together may come free once they have gone.
    for (std::size_t before = 0; before != peel.size();) {
        before = peel.size();
        std::vector<Texel> held;
        for (const Texel texel : peel) {
            if (isSpare(shape, texel)) {
                shape.at(texel.x, texel.y) = 0;
            } else {
                held.push_back(texel);
            }
        }
        peel = std::move(held);
    }
    return shape;
}

class MaskRegion : public physics::IsoFunction {
public:
    explicit MaskRegion(Mask mask) : _mask(std::move(mask)) {}

    [[nodiscard]] double iso(double x, double y) const override {
        return _mask.get(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))) != 0 ? -1 : 1;
    }

    [[nodiscard]] std::vector<physics::Polygon> trace() const {
        const platform::Rect texelCentres{0.5, 0.5, _mask.width - 1.0, _mask.height - 1.0};
        return physics::traceOutlines(*this, texelCentres, {1, 1}, 0);
    }

private:
    Mask _mask;
};

} // namespace

std::vector<physics::Polygon> fossilOutlines(const FossilPicture& picture) {
    const Mask sealed = inverted(grown(inverted(grown(maskOf(picture.texels, MARGIN), CRACK_RADIUS)), CRACK_RADIUS));
    const MaskRegion swept(withoutHoles(grown(coreOf(withoutHoles(sealed)), DISC_RADIUS - 0.5)));

    std::vector<physics::Polygon> outlines = swept.trace();
    for (physics::Polygon& outline : outlines) {
        outline = physics::simplify(outline, TOLERANCE);
        for (Point& corner : outline) {
            corner = picture.area.topLeft() + (corner - Point{MARGIN, MARGIN}) / TEXELS_PER_UNIT;
        }
    }
    return outlines;
}

} // namespace bake
