#include "platform/gpu/DrawList.hpp"

#include "platform/gpu/ConvexClip.hpp"
#include "platform/gpu/Surface.hpp"

namespace platform::gpu {
namespace {

// Each pass costs draw calls, so it must be worth them. These are shares of the target.

/// What a material's upright quads must fill together to have a place in the first pass.
constexpr double MAIN_MATERIAL = 0.45;
/// What a single upright quad, such as a veil, must fill to begin a further pass.
constexpr double LARGE_QUAD = 0.25;

/// In pixels: a flat quad at least this large saves more than a draw call costs, so it is drawn as its colour anyway.
constexpr int FLAT_WORTH_A_CALL = 128 * 128;

/// A turned quad that shows in more boxes than these is drawn whole, as its pieces would cost more than they spare.
constexpr std::size_t MOST_TURNED_PARTS = 8;

/// In pixels: a smaller upright quad is drawn whole, however empty its picture.
constexpr int SMALLEST_TO_TRIM = 128 * 128;
/// An upright quad whose picture shows in more parts than these is drawn whole.
constexpr std::size_t MOST_SHOWN_PARTS = 48;

/// Whether drawing nothing where the picture is wholly transparent changes nothing.
bool mayLeaveOutTheEmpty(const Material& material) {
    return !material.isFlat() && material.blend != Blend::Replace && material.colours == nullptr &&
           material.blurStep == Point{} && material.surface->opacity().knowsBlocks();
}

/// Along one axis of an upright quad, from texels of the picture to pixels and back.
struct Axis {
    double firstPixel;
    double pixelsPerTexel;
    double firstTexel;

    [[nodiscard]] int pixelAt(int texel) const {
        return static_cast<int>(std::lround(firstPixel + ((texel - firstTexel) * pixelsPerTexel)));
    }
    [[nodiscard]] double texelAt(int pixel) const { return firstTexel + ((pixel - firstPixel) / pixelsPerTexel); }
    /// The blocks that the pixels from `low` to `high` sample, within `blocks`.
    [[nodiscard]] std::pair<int, int> blocksUnder(int low, int high, int blocks) const {
        const auto [least, most] = std::minmax({texelAt(low), texelAt(high)});
        return {std::clamp(static_cast<int>(std::floor(least / OpacityMap::BLOCK)), 0, blocks),
                std::clamp(static_cast<int>(std::ceil(most / OpacityMap::BLOCK)), 0, blocks)};
    }
    /// The pixels of the blocks from `first` up to `end`, within those from `low` to `high`.
    [[nodiscard]] std::pair<int, int> pixelsOf(int first, int end, int low, int high) const {
        const auto [least, most] = std::minmax({pixelAt(first * OpacityMap::BLOCK), pixelAt(end * OpacityMap::BLOCK)});
        return {std::max(least, low), std::min(most, high)};
    }
};

/// A convex polygon, its corners in order around it. A quad cut by the four sides of a box has at most eight.
struct Outline {
    std::array<Vertex, 8> corners;
    std::size_t count = 0;
};

Vertex between(const Vertex& from, const Vertex& to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share), std::lerp(from.u, to.u, share),
            std::lerp(from.v, to.v, share), from.rgba};
}

/// What lies on one side of the line where `axis` is `edge`: below it if `keepsBelow`, else above.
Outline clipped(const Outline& outline, float Vertex::*axis, float edge, bool keepsBelow) {
    Outline result;
    clipAt(std::span(outline.corners).first(outline.count), axis, edge, keepsBelow, between,
           [&result](const Vertex& corner) { result.corners[result.count++] = corner; });
    return result;
}

/// The part of a quad of any shape within a box, as up to three quads.
std::size_t piecesWithin(const Corners& quad, const PixelBox& box, std::array<Corners, 3>& pieces) {
    Outline outline{{quad[0], quad[1], quad[3], quad[2]}, 4};
    outline = clipped(outline, &Vertex::x, static_cast<float>(box.left), false);
    outline = clipped(outline, &Vertex::x, static_cast<float>(box.right), true);
    outline = clipped(outline, &Vertex::y, static_cast<float>(box.top), false);
    outline = clipped(outline, &Vertex::y, static_cast<float>(box.bottom), true);
    // A fan from the first corner. Corners hold a quad as its top left, top right, bottom left and bottom right.
    std::size_t count = 0;
    for (std::size_t next = 1; next + 1 < outline.count; next += 2) {
        const auto& corners = outline.corners;
        pieces[count++] = {corners[0], corners[next], corners[std::min(next + 2, outline.count - 1)],
                           corners[next + 1]};
    }
    return count;
}

Corners cut(const Corners& upright, const PixelBox& part) {
    const Vertex& first = upright.front();
    const Vertex& last = upright.back();
    const auto vertex = [&](int column, int row) {
        const auto x = static_cast<float>(column);
        const auto y = static_cast<float>(row);
        return Vertex{x, y, std::lerp(first.u, last.u, (x - first.x) / (last.x - first.x)),
                      std::lerp(first.v, last.v, (y - first.y) / (last.y - first.y)), first.rgba};
    };
    return {vertex(part.left, part.top), vertex(part.right, part.top), vertex(part.left, part.bottom),
            vertex(part.right, part.bottom)};
}

} // namespace

void DrawList::addUpright(const State& state, const Corners& corners, const PixelBox& box, const PixelBox& opaque) {
    if (box.area() >= SMALLEST_TO_TRIM && mayLeaveOutTheEmpty(state.material) &&
        addShownParts(state, corners, box, opaque)) {
        return;
    }
    _quads.push_back({corners, box, opaque, indexOf(state), true});
}

// Software GL blends every pixel of a quad, though its texels be wholly transparent, as in a picture that only frames
// what lies behind it. So a large quad is cut into boxes of whole blocks, and those where nothing can show are left
// out. Each box ends where its blocks end, rounded to a pixel, so that boxes meet without cracks; a box samples the
// picture as the whole quad would, and smooth sampling reaches no further than the blocks beside those that show.
bool DrawList::addShownParts(const State& state, const Corners& corners, const PixelBox& box, const PixelBox& opaque) {
    const Surface& surface = *state.material.surface;
    const OpacityMap& map = surface.opacity();
    const Vertex& first = corners.front();
    const Vertex& last = corners.back();
    if (first.u == last.u || first.v == last.v) {
        return false;
    }
    const Axis across{first.x, (last.x - first.x) / ((last.u - first.u) * surface.width()), first.u * surface.width()};
    const Axis down{first.y, (last.y - first.y) / ((last.v - first.v) * surface.height()), first.v * surface.height()};
    const auto [firstColumn, endColumn] = across.blocksUnder(box.left, box.right, map.blockColumns());
    const auto [firstRow, endRow] = down.blocksUnder(box.top, box.bottom, map.blockRows());

    _shownParts.clear();
    std::size_t rowStart = 0; // Where the parts of the row before begin, which a row like it lengthens.
    for (int row = firstRow; row < endRow; ++row) {
        const auto [top, bottom] = down.pixelsOf(row, row + 1, box.top, box.bottom);
        if (top >= bottom) {
            continue;
        }
        const std::size_t start = _shownParts.size();
        for (int column = firstColumn; column < endColumn;) {
            if (!map.mayShowNear(column, row)) {
                ++column;
                continue;
            }
            const int runStart = column;
            while (column < endColumn && map.mayShowNear(column, row)) {
                ++column;
            }
            const auto [left, right] = across.pixelsOf(runStart, column, box.left, box.right);
            if (left < right) {
                _shownParts.push_back({left, top, right, bottom});
            }
        }
        const auto sameColumns = [](const PixelBox& above, const PixelBox& below) {
            return above.left == below.left && above.right == below.right && above.bottom == below.top;
        };
        const std::span before = std::span(_shownParts).subspan(rowStart, start - rowStart);
        const std::span now = std::span(_shownParts).subspan(start);
        if (!before.empty() && std::ranges::equal(before, now, sameColumns)) {
            for (PixelBox& part : before) {
                part.bottom = bottom;
            }
            _shownParts.resize(start);
        } else {
            rowStart = start;
        }
        if (_shownParts.size() > MOST_SHOWN_PARTS) {
            return false;
        }
    }
    const std::size_t stateIndex = indexOf(state);
    for (const PixelBox& part : _shownParts) {
        const PixelBox hiding = opaque.intersected(part);
        _quads.push_back({cut(corners, part), part, hiding.isEmpty() ? PixelBox{} : hiding, stateIndex, true});
    }
    return true;
}

void DrawList::addTurned(const State& state, const Corners& corners, const PixelBox& bounds) {
    _quads.push_back({corners, bounds, {}, indexOf(state), false});
}

void DrawList::addFlat(const State& flat, const Corners& corners, const State& textured, const Corners& texturedCorners,
                       const PixelBox& box, const PixelBox& opaque) {
    const std::size_t texturedState = box.area() < FLAT_WORTH_A_CALL ? indexOf(textured) : NO_STATE;
    _quads.push_back({corners, box, opaque, indexOf(flat), true, texturedState, texturedCorners});
}

void DrawList::takeFrom(std::size_t first, std::vector<RecordedQuad>& into) {
    for (const Quad& quad : std::span(_quads).subspan(first)) {
        if (quad.state == NO_STATE) {
            continue;
        }
        const State& state = _states[quad.state];
        const Surface* const surface = state.material.surface;
        into.push_back({state, surface != nullptr ? surface->texels() : 0, quad.corners, quad.box, quad.opaque,
                        quad.isUpright,
                        quad.texturedState == NO_STATE ? std::nullopt : std::optional(_states[quad.texturedState]),
                        quad.texturedCorners});
    }
    _quads.resize(first);
}

void DrawList::addHider(const PixelBox& opaque) {
    if (opaque.area() >= Cover::SMALLEST_AREA) {
        _quads.push_back({{}, opaque, opaque, NO_STATE, true});
    }
}

void DrawList::addRecorded(const RecordedQuad& quad, int moveX, int moveY, const PixelBox& clip) {
    const auto movedBox = [&](const PixelBox& box) {
        return PixelBox{box.left + moveX, box.top + moveY, box.right + moveX, box.bottom + moveY};
    };
    const auto moved = [&](Corners corners) {
        for (Vertex& corner : corners) {
            corner.x += static_cast<float>(moveX);
            corner.y += static_cast<float>(moveY);
        }
        return corners;
    };
    const PixelBox whole = movedBox(quad.box);
    const PixelBox box = whole.intersected(clip);
    // A turned quad may have kept to a clip of its own.
    const PixelBox stateClip = movedBox(quad.state.clip).intersected(clip);
    if (box.isEmpty() || stateClip.isEmpty()) {
        return;
    }
    // An upright quad is drawn over its box alone, so it is cut with it; a turned one keeps to the state's clip.
    const auto shaped = [&](const Corners& corners) {
        return quad.isUpright && box != whole ? cut(moved(corners), box) : moved(corners);
    };
    const std::size_t texturedState = quad.textured ? indexOf({quad.textured->material, stateClip}) : NO_STATE;
    const PixelBox opaque = movedBox(quad.opaque).intersected(box);
    _quads.push_back({shaped(quad.corners), box, opaque.isEmpty() ? PixelBox{} : opaque,
                      indexOf({quad.state.material, stateClip}), quad.isUpright, texturedState,
                      quad.textured ? shaped(quad.texturedCorners) : Corners{}});
}

int DrawList::draw(Device& device, const Target& target) {
    if (_quads.empty()) {
        return 0;
    }
    findVisibleParts();
    batchVisibleParts(target, device.isSoftware());
    const int drawCalls = _batcher.draw(device);
    clear();
    return drawCalls;
}

void DrawList::clear() {
    _states.clear();
    _quads.clear();
}

std::size_t DrawList::indexOf(const State& state) {
    if (!_quads.empty() && _quads.back().state != NO_STATE && _states[_quads.back().state] == state) {
        return _quads.back().state;
    }
    const auto index = static_cast<std::size_t>(std::ranges::find(_states, state) - _states.begin());
    if (index == _states.size()) {
        _states.push_back(state);
    }
    return index;
}

void DrawList::findVisibleParts() {
    _cover.clear();
    _visible.clear();
    for (auto quad = _quads.rbegin(); quad != _quads.rend(); ++quad) {
        if (quad->state == NO_STATE) {
            _cover.add(quad->opaque);
            continue;
        }
        const auto parts = _cover.visibleParts(quad->box);
        if (parts.empty()) {
            continue;
        }
        const bool isWhole = !quad->isUpright && parts.size() > MOST_TURNED_PARTS;
        for (const PixelBox& part : isWhole ? std::span(&quad->box, 1) : parts) {
            _visible.push_back({&*quad, part});
        }
        _cover.add(quad->opaque);
    }
}

void DrawList::batchVisibleParts(const Target& target, bool inPasses) {
    using Pass = Batcher::Pass;
    const double targetArea = target.width * target.height;
    // A flat colour takes a path as fast, whatever its tint.
    const auto isPlain = [this](const Quad& quad) {
        return quad.isUpright && (_states[quad.state].material.isFlat() || quad.corners.front().rgba == NO_TINT);
    };
    _plainShares.assign(_states.size(), 0);
    for (const Quad& quad : _quads) {
        if (quad.state != NO_STATE) {
            _plainShares[quad.state] += isPlain(quad) ? quad.box.area() / targetArea : 0;
        }
    }
    const auto passFor = [&](const Quad& quad, std::size_t state) {
        if (!isPlain(quad)) {
            return Pass::Slow;
        }
        // A flat colour costs so little that it may go wherever the quads around it go.
        const bool isMain = _plainShares[state] >= MAIN_MATERIAL || _states[state].material.isFlat();
        if (quad.box.area() / targetArea >= LARGE_QUAD) {
            return Pass::Fast;
        }
        return isMain ? Pass::Any : Pass::NotFirst;
    };

    _batcher.begin(target, inPasses && std::ranges::max(_plainShares) >= MAIN_MATERIAL);
    for (auto part = _visible.rbegin(); part != _visible.rend(); ++part) {
        const Quad& quad = *part->quad;
        const State& state = _states[quad.state];
        const Pass pass = passFor(quad, quad.state);
        if (quad.texturedState != NO_STATE && !_batcher.wouldJoin(state, part->box, pass)) {
            const State& textured = _states[quad.texturedState];
            if (const Pass texturedPass = passFor(quad, quad.texturedState);
                _batcher.wouldJoin(textured, part->box, texturedPass)) {
                _batcher.add(textured, cut(quad.texturedCorners, part->box), part->box, texturedPass);
                continue;
            }
        }
        if (part->box == quad.box || quad.isUpright) {
            _batcher.add(state, part->box == quad.box ? quad.corners : cut(quad.corners, part->box), part->box, pass);
            continue;
        }
        std::array<Corners, 3> pieces;
        for (const Corners& piece : std::span(pieces).first(piecesWithin(quad.corners, part->box, pieces))) {
            _batcher.add(state, piece, part->box, pass);
        }
    }
}

} // namespace platform::gpu
