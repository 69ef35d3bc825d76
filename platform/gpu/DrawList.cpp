#include "platform/gpu/DrawList.hpp"

#include <tuple>

namespace platform::gpu {
namespace {

// Each pass costs draw calls, so it must be worth them. These are shares of the target.

/// What a material's upright quads must fill together to have a place in the first pass.
constexpr double MAIN_MATERIAL = 0.45;
/// What a single upright quad, such as a veil, must fill to begin a further pass.
constexpr double LARGE_QUAD = 0.25;

/// A turned quad that shows in more boxes than these is drawn whole, as its pieces would cost more than they spare.
constexpr std::size_t MOST_TURNED_PARTS = 8;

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
    const auto keeps = [&](const Vertex& corner) { return keepsBelow ? corner.*axis <= edge : corner.*axis >= edge; };
    Outline result;
    for (std::size_t index = 0; index < outline.count; ++index) {
        const Vertex& corner = outline.corners[index];
        const Vertex& next = outline.corners[(index + 1) % outline.count];
        if (keeps(corner)) {
            result.corners[result.count++] = corner;
        }
        if (keeps(corner) != keeps(next)) {
            // Reckoned from the same end whichever way round, so that neighbouring pieces meet exactly.
            const bool forwards = std::tie(corner.x, corner.y) < std::tie(next.x, next.y);
            const Vertex& from = forwards ? corner : next;
            const Vertex& to = forwards ? next : corner;
            Vertex crossing = between(from, to, (edge - from.*axis) / (to.*axis - from.*axis));
            crossing.*axis = edge;
            result.corners[result.count++] = crossing;
        }
    }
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
    _quads.push_back({corners, box, opaque, indexOf(state), true});
}

void DrawList::addTurned(const State& state, const Corners& corners, const PixelBox& bounds) {
    _quads.push_back({corners, bounds, {}, indexOf(state), false});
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
    if (!_quads.empty() && _states[_quads.back().state] == state) {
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
    const auto isPlain = [](const Quad& quad) { return quad.isUpright && quad.corners.front().rgba == NO_TINT; };
    _plainShares.assign(_states.size(), 0);
    for (const Quad& quad : _quads) {
        _plainShares[quad.state] += isPlain(quad) ? quad.box.area() / targetArea : 0;
    }
    const auto passFor = [&](const Quad& quad) {
        if (!isPlain(quad)) {
            return Pass::Slow;
        }
        const bool isMain = _plainShares[quad.state] >= MAIN_MATERIAL;
        if (quad.box.area() / targetArea >= LARGE_QUAD) {
            return Pass::Fast;
        }
        return isMain ? Pass::Any : Pass::NotFirst;
    };

    _batcher.begin(target, inPasses && std::ranges::max(_plainShares) >= MAIN_MATERIAL);
    for (auto part = _visible.rbegin(); part != _visible.rend(); ++part) {
        const Quad& quad = *part->quad;
        const State& state = _states[quad.state];
        if (part->box == quad.box || quad.isUpright) {
            _batcher.add(state, part->box == quad.box ? quad.corners : cut(quad.corners, part->box), part->box,
                         passFor(quad));
            continue;
        }
        std::array<Corners, 3> pieces;
        for (const Corners& piece : std::span(pieces).first(piecesWithin(quad.corners, part->box, pieces))) {
            _batcher.add(state, piece, part->box, passFor(quad));
        }
    }
}

} // namespace platform::gpu
