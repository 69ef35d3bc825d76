/*
 * Groups quads into draw calls without changing what overlaps what. A grid laid over the target
 * remembers the last turn drawn in each cell; a new quad looks up the latest turn under it, joins
 * the first fitting batch from there on or opens a new one, and marks its cells with that batch's
 * turn. `begin` clears the grid and must come before the quads, and `draw` then plays the batches
 * pass by pass.
 */
#include "platform/gpu/Batcher.hpp"

namespace platform::gpu {
namespace {

/// Software GL cuts a longer draw call in the middle of a quad, and then leaves its fast path.
constexpr std::size_t MOST_FAST_QUADS = 170;

bool isFast(std::uint32_t pass) {
    return pass % 2 == 0;
}

bool suits(std::uint32_t pass, Batcher::Pass wanted) {
    using Pass = Batcher::Pass;
    // Even passes are fast and odd ones slow, so `NotFirst` takes either kind from pass 1 on.
    return wanted == Pass::Any || (wanted == Pass::NotFirst ? pass > 0 : isFast(pass) == (wanted == Pass::Fast));
}

} // namespace

void Batcher::begin(const Target& target, bool inPasses) {
    _inPasses = inPasses;
    _target = target;
    _lastTurns = {};
    _batchesInUse = 0;
    _lastPass = 0;
}

void Batcher::add(const State& state, const Corners& corners, const PixelBox& bounds, Pass wanted) {
    const PixelBox cells = cellsUnder(bounds);
    const Turn earliest = earliestFor(cells, wanted);
    _lastPass = std::max(_lastPass, earliest.pass);

    const bool tinted = corners.front().rgba != NO_TINT;
    Batch& batch = firstBatchFrom(earliest, state, tinted);
    // Must come before the vertices go in, as it asks whether the batch is still empty.
    batch.tinting.add(corners.front().rgba, batch.vertices.empty());
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    for (int row = cells.top; row < cells.bottom; ++row) {
        // The batch's turn is no earlier than any found under the quad, so the turns in the cells
        // never go back.
        std::fill(_lastTurns[row].begin() + cells.left, _lastTurns[row].begin() + cells.right, batch.turn);
    }
}

bool Batcher::wouldJoin(const State& state, const PixelBox& bounds, Pass wanted) const {
    return openBatchFrom(earliestFor(cellsUnder(bounds), wanted), state, false).has_value();
}

int Batcher::draw(Device& device) {
    int drawCalls = 0;
    for (std::uint32_t pass = 0; pass <= _lastPass; ++pass) {
        if (pass > 0) {
            device.sendOff();
        }
        for (const Batch& batch : std::span(_batches).first(_batchesInUse)) {
            if (batch.turn.pass == pass) {
                device.draw(_target, batch.state->clip.rect(), batch.state->material, batch.vertices, batch.tinting);
                ++drawCalls;
            }
        }
    }
    return drawCalls;
}

PixelBox Batcher::cellsUnder(const PixelBox& bounds) const {
    // The right and bottom are exclusive. On a target 640 wide, pixels 10 to 20 have bounds 10 and
    // 21 and give cells 1 to 2, as left 1 and right 3.
    return {bounds.left * GRID_SIDE / _target.width, bounds.top * GRID_SIDE / _target.height,
            (bounds.right - 1) * GRID_SIDE / _target.width + 1, (bounds.bottom - 1) * GRID_SIDE / _target.height + 1};
}

Batcher::Turn Batcher::lastTurnIn(const PixelBox& cells) const {
    Turn last;
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            last = std::max(last, _lastTurns[row][column]);
        }
    }
    return last;
}

Batcher::Turn Batcher::earliestFor(const PixelBox& cells, Pass wanted) const {
    const Turn last = lastTurnIn(cells);
    // Passes alternate, so one step on is enough to suit any wish. Batch 0 lets the search start
    // at the front, since a later pass is drawn later whatever the batch's index.
    return _inPasses && !suits(last.pass, wanted) ? Turn{last.pass + 1, 0} : last;
}

std::optional<std::uint32_t> Batcher::openBatchFrom(Turn earliest, const State& state, bool tinted) const {
    const std::size_t mostQuads = _inPasses && isFast(earliest.pass) ? MOST_FAST_QUADS : Device::MAX_QUADS;
    // One tinted quad would take all the others of its call off the fast path. A flat colour is its tint.
    const bool keepsTintApart = _inPasses && !state.material.isFlat();
    for (std::uint32_t index = earliest.batch; index < _batchesInUse; ++index) {
        const Batch& batch = _batches[index];
        // States are compared by address, so equal ones kept in two places do not share a call.
        if (batch.state == &state && batch.turn.pass == earliest.pass &&
            (!keepsTintApart || batch.tinting.isNone() != tinted) &&
            batch.vertices.size() < mostQuads * std::tuple_size_v<Corners>) {
            return index;
        }
    }
    return std::nullopt;
}

Batcher::Batch& Batcher::firstBatchFrom(Turn earliest, const State& state, bool tinted) {
    if (const auto open = openBatchFrom(earliest, state, tinted)) {
        return _batches[*open];
    }
    // The reference lasts until the next batch is opened, since growing the list may move the
    // batches.
    Batch& batch = _batchesInUse < _batches.size() ? _batches[_batchesInUse] : _batches.emplace_back();
    batch.turn = {earliest.pass, _batchesInUse++};
    batch.state = &state;
    batch.vertices.clear();
    batch.tinting = {};
    return batch;
}

} // namespace platform::gpu
