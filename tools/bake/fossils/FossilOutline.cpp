// An outline is what a disc of the least thickness sweeps when its centre goes everywhere in the picture's core: the
// texels deep enough to hold the whole disc, and the centre lines of the stretches that are too thin for it.

#include "tools/bake/fossils/FossilOutline.hpp"

#include "framework/physics/DisplayObjectBitmapIso.hpp"
#include "framework/physics/IsoBody.hpp"
#include "platform/classic/Container.hpp"
#include "platform/physics/Tracing.hpp"
#include "tools/bake/fossils/Mask.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

namespace physics = platform::physics;
using platform::Matrix;
using platform::Point;

// Lengths are in texels.
constexpr double DISC_RADIUS = MIN_THICKNESS / 2 * TEXELS_PER_UNIT;
/// Half the width of the widest crack that is filled.
constexpr double CRACK_RADIUS = 1 * TEXELS_PER_UNIT;
constexpr int MARGIN = static_cast<int>(DISC_RADIUS) + 4;
constexpr double TOLERANCE = 0.6;

/// On a centre line the depth rises no faster than this in any direction. Towards a blunt corner it falls faster.
constexpr double MAX_CENTRE_LINE_SLOPE = 0.35;
constexpr int SLOPE_BASE = 3;

/// The game's coarse grid bridges narrow gaps and rounds off points in ways that differ from piece to piece, so
/// several outlines are tried, until the body traced from one covers the picture this well.
constexpr double GOOD_COVER = 0.88;
/// In units. A dead end that is less deep than a tip depth is left off; an inset keeps an outline inside the picture.
constexpr std::array TIP_DEPTHS{5.5, 5.0, 6.0, 6.5, 4.5};
constexpr std::array INSETS{1.5, 1.0, 2.0, 0.5};

struct Texel {
    int x;
    int y;
};

/// Clockwise; those at even places share a side with the middle.
constexpr std::array<Texel, 8> AROUND{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

bool isOnCentreLine(const Distances& depths, Texel texel) {
    const double depth = depths.get(texel.x, texel.y);
    return std::ranges::none_of(AROUND, [&](Texel step) {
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
Mask coreOf(Mask shape, const Distances& depths, double tipDepth, double inset) {
    std::vector<Texel> peel;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const double depth = depths.get(x, y);
            if (depth > 0 && depth < DISC_RADIUS + inset && (depth < tipDepth || !isOnCentreLine(depths, {x, y}))) {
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

std::vector<physics::Polygon> sweep(const Mask& core, const Matrix& toUnits) {
    std::vector<physics::Polygon> outlines = MaskRegion(grown(core, DISC_RADIUS)).trace();
    for (physics::Polygon& outline : outlines) {
        outline = physics::simplify(outline, TOLERANCE);
        std::ranges::transform(outline, outline.begin(), [&toUnits](Point corner) { return toUnits.apply(corner); });
    }
    return outlines;
}

/// Intersection over union of the picture and the body that the game would trace from the outlines.
double coverOf(const std::vector<physics::Polygon>& outlines, const Mask& picture, const Matrix& toTexels) {
    namespace traced = com::pellbrook::physics;
    haf::Outline commands;
    for (const physics::Polygon& outline : outlines) {
        std::ranges::copy(haf::polygonOutline(outline), std::back_inserter(commands));
    }
    const traced::DisplayObjectBitmapIso iso(haf::drawOutline(commands));
    const auto body = traced::IsoBody::run(iso, iso.bounds, {.offset = Point{}});

    platform::classic::Shape shapes;
    shapes.graphics().beginFill(0);
    for (const physics::Shape& shape : body->shapes()) {
        shapes.graphics().drawPolygon(std::get<physics::Polygon>(shape.outline));
    }
    platform::Bitmap painted(picture.width, picture.height);
    shapes.paint(painted, toTexels);
    return overlap(maskOf(painted, 0), picture);
}

} // namespace

std::vector<physics::Polygon> fossilOutlines(const FossilPicture& picture) {
    const Mask solid = withoutHoles(maskOf(picture.texels, MARGIN));
    const Mask sealed = withoutHoles(inverted(grown(inverted(grown(solid, CRACK_RADIUS)), CRACK_RADIUS)));
    const Distances depths = distancesTo(inverted(sealed), 2 * DISC_RADIUS);
    const Matrix toTexels = Matrix::translation(-picture.area.x, -picture.area.y)
                                .then(Matrix::scaling(TEXELS_PER_UNIT, TEXELS_PER_UNIT))
                                .then(Matrix::translation(MARGIN, MARGIN));

    std::vector<physics::Polygon> best;
    double bestCover = 0;
    for (std::size_t trial = 0; trial < TIP_DEPTHS.size() * INSETS.size() && bestCover < GOOD_COVER; ++trial) {
        const double tipDepth = TIP_DEPTHS.at(trial % TIP_DEPTHS.size()) * TEXELS_PER_UNIT;
        const double inset = INSETS.at(trial / TIP_DEPTHS.size()) * TEXELS_PER_UNIT;
        std::vector<physics::Polygon> outlines = sweep(coreOf(sealed, depths, tipDepth, inset), *toTexels.inverse());
        if (const double cover = coverOf(outlines, solid, toTexels); cover > bestCover) {
            bestCover = cover;
            best = std::move(outlines);
        }
    }
    return best;
}

} // namespace bake
