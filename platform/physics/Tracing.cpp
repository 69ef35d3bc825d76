#include "platform/physics/Tracing.hpp"

#include "platform/physics/Chipmunk.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace platform::physics {

namespace {

struct FreeLines {
    void operator()(cpPolyline* line) const { cpPolylineFree(line); }
    void operator()(cpPolylineSet* lines) const { cpPolylineSetFree(lines, cpTrue); }
};
using Line = std::unique_ptr<cpPolyline, FreeLines>;
using Lines = std::unique_ptr<cpPolylineSet, FreeLines>;

/// The region seen in cell units, where samples lie on whole numbers and crossings on halves.
struct Grid {
    const IsoFunction& region;
    Rect bounds;
    Point cellSize;

    [[nodiscard]] Point toWorld(Point node) const {
        return {bounds.x + node.x * cellSize.x, bounds.y + node.y * cellSize.y};
    }

    [[nodiscard]] bool isInside(Point node) const {
        const Point point = toWorld(node);
        return bounds.contains(point) && region.iso(point.x, point.y) < 0;
    }

    /// Where the region ends on the cell edge whose middle is given.
    [[nodiscard]] Point findCrossing(Point middle, int refinements) const {
        Point inside{std::floor(middle.x), std::floor(middle.y)};
        Point outside{std::ceil(middle.x), std::ceil(middle.y)};
        if (!isInside(inside)) {
            std::swap(inside, outside);
        }
        for (int i = 0; i < refinements; ++i) {
            (isInside(middle) ? inside : outside) = middle;
            middle = (inside + outside) / 2;
        }
        return toWorld(middle);
    }
};

/// Undoes the library's rounding errors, so that the ends of neighbouring segments are equal.
cpVect snapToHalves(cpVect point) {
    return {std::round(point.x * 2) / 2, std::round(point.y * 2) / 2};
}

Lines march(Grid& grid) {
    const auto sample = [](cpVect node, void* data) -> cpFloat {
        return static_cast<const Grid*>(data)->isInside(toPoint(snapToHalves(node))) ? 1 : -1;
    };
    const auto collect = [](cpVect from, cpVect to, void* lines) {
        cpPolylineSetCollectSegment(snapToHalves(from), snapToHalves(to), static_cast<cpPolylineSet*>(lines));
    };
    // A ring of samples beyond the bounds closes the outlines that touch them.
    const double lastColumn = std::ceil(grid.bounds.width / grid.cellSize.x) + 1;
    const double lastRow = std::ceil(grid.bounds.height / grid.cellSize.y) + 1;
    Lines lines(cpPolylineSetNew());
    cpMarchSoft(cpBBNew(-1, -1, lastColumn, lastRow), static_cast<unsigned long>(lastColumn) + 2,
                static_cast<unsigned long>(lastRow) + 2, 0, collect, lines.get(), sample, &grid);
    return lines;
}

/// The corners of a looped line, whose last point repeats the first.
Polygon cornersOf(const cpPolyline& loop) {
    Polygon corners;
    for (int i = 0; i + 1 < loop.count; ++i) {
        corners.push_back(toPoint(loop.verts[i]));
    }
    return corners;
}

Lines loopThrough(const Polygon& corners) {
    Lines lines(cpPolylineSetNew());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        cpPolylineSetCollectSegment(toVect(corners[i]), toVect(corners[(i + 1) % corners.size()]), lines.get());
    }
    return lines;
}

} // namespace

std::vector<Polygon> traceOutlines(const IsoFunction& region, const Rect& bounds, Point cellSize, int refinements) {
    if (!(cellSize.x > 0 && cellSize.y > 0)) {
        throw std::logic_error("[traceOutlines] The cell size must be positive");
    }
    if (bounds.isEmpty()) {
        return {};
    }
    Grid grid{region, bounds, cellSize};
    const Lines lines = march(grid);
    std::vector<Polygon> loops;
    for (int i = 0; i < lines->count; ++i) {
        loops.push_back(cornersOf(*lines->lines[i]));
    }

    std::vector<Polygon> outlines;
    for (const Polygon& loop : loops) {
        // Loops never cross, so one corner tells a hole, or an island in a hole, from an outline.
        const auto encloses = [&loop](const Polygon& other) { return &other != &loop && contains(other, loop[0]); };
        if (std::ranges::any_of(loops, encloses)) {
            continue;
        }
        Polygon& outline = outlines.emplace_back(loop);
        for (Point& corner : outline) {
            corner = grid.findCrossing(corner, refinements);
        }
        if (signedArea(outline) < 0) {
            std::ranges::reverse(outline);
        }
    }
    return outlines;
}

Polygon simplify(const Polygon& outline, double tolerance) {
    if (isDegenerate(outline)) {
        return outline;
    }
    const Lines lines = loopThrough(outline);
    if (lines->count != 1) {
        return outline; // It passes through one point twice, which the library takes for two loops.
    }
    const Line simplified(cpPolylineSimplifyCurves(lines->lines[0], tolerance));
    return cornersOf(*simplified);
}

} // namespace platform::physics
