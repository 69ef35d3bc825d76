#include "platform/gpu/DrawList.hpp"

namespace platform::gpu {
namespace {

// Each pass costs draw calls, so it must be worth them. These are shares of the target.

/// What a material's upright quads must fill together to have a place in the first pass.
constexpr double MAIN_MATERIAL = 0.45;
/// What a single upright quad, such as a veil, must fill to begin a further pass.
constexpr double LARGE_QUAD = 0.25;
constexpr double LARGE_QUAD_OF_MAIN_MATERIAL = 0.15;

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
        for (const PixelBox& part : quad->isUpright ? parts : std::span(&quad->box, 1)) {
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
        if (quad.box.area() / targetArea >= (isMain ? LARGE_QUAD_OF_MAIN_MATERIAL : LARGE_QUAD)) {
            return Pass::Fast;
        }
        return isMain ? Pass::Any : Pass::NotFirst;
    };

    _batcher.begin(target, inPasses && std::ranges::max(_plainShares) >= MAIN_MATERIAL);
    for (auto part = _visible.rbegin(); part != _visible.rend(); ++part) {
        const Quad& quad = *part->quad;
        _batcher.add(_states[quad.state], part->box == quad.box ? quad.corners : cut(quad.corners, part->box),
                     part->box, passFor(quad));
    }
}

} // namespace platform::gpu
