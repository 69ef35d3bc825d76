/*
 * Keeps states for the live timelines and the referencable images of a clip, found by path id.
 * `rebuild` walks from the root through the frames that are showing, and adds, switches and marks
 * states on the way; `sweep` returns the unmarked ones to their pools. The two lists own the
 * states and the tables only point to them, so a state that has lost its table entry lives on
 * until a sweep or `clear`.
 */
#include "framework/flan/player/FlAnInstances.hpp"

#include <utility>

namespace com::pellbrook::flan {
namespace {

// The reference stays good while the list grows, as the list holds pointers. `reachTimeline`
// counts on that during its recursion.
template <typename State>
State& addState(std::vector<std::unique_ptr<State>>& states, const FlAnLayer& layer) {
    State& state = *states.emplace_back(FlAnStatePool<State>::getFromPool());
    state.libraryID = layer.libraryID;
    state.pathID = layer.pathID;
    state.referencable = layer.referencable;
    return state;
}

/// `slotOf(state)` is the table entry for the state's id, which may hold a successor by now.
template <typename State, typename SlotOf>
void sweepStates(std::vector<std::unique_ptr<State>>& states, SlotOf slotOf) {
    for (auto& state : states) {
        // Reading the mark also clears it, so a state must be reached again to survive the next
        // sweep.
        if (std::exchange(state->isActive, false)) {
            continue;
        }
        if (State*& slot = slotOf(*state); slot == state.get()) {
            slot = nullptr;
        }
        FlAnStatePool<State>::returnToPool(std::move(state));
    }
    // The remaining states keep their order, so parents still stand before their children.
    std::erase(states, nullptr);
}

// Without a reset, a frame past the new end wraps round: frame 12 in a timeline of 5 frames
// becomes (12 - 1) % 5 + 1 = 2.
void switchTimeline(FlAnPlayerTimelineState& state, int libraryID, int totalFrames, bool reset) {
    state.libraryID = libraryID;
    state.totalFrames = totalFrames;
    if (reset) {
        state.currentFrame = 1;
    } else if (state.currentFrame > totalFrames) {
        state.currentFrame = (state.currentFrame - 1) % totalFrames + 1;
    }
}

} // namespace

void FlAnInstances::open(const FlAnClip& clip) {
    clear();
    _clip = &clip;
    _timelineTable.resize(clip.pathLibrary.size());
    _imageTable.resize(clip.pathLibrary.size());
    // Unnamed ids run from 0 up to and including `maxNonRef`, hence the extra slot.
    _unnamedTimelineTable.resize(clip.maxNonRef + 1);
}

void FlAnInstances::clear() {
    _clip = nullptr;
    _timelineTable.clear();
    _unnamedTimelineTable.clear();
    _imageTable.clear();
    FlAnStatePool<FlAnPlayerTimelineState>::returnListToPool(std::exchange(_timelines, {}));
    FlAnStatePool<FlAnPlayerImageState>::returnListToPool(std::exchange(_images, {}));
}

void FlAnInstances::rebuild(bool resetTimelineOnSwitch) {
    if (_clip) {
        reachTimeline(_clip->root, resetTimelineOnSwitch);
    }
}

void FlAnInstances::sweep() {
    sweepStates(
        _timelines, [this](const auto& state) -> auto& { return slotOf(state.pathID, state.referencable); });
    sweepStates(
        _images, [this](const auto& state) -> auto& { return _imageTable[state.pathID]; });
}

const FlAnFrame* FlAnInstances::currentFrame(const FlAnPlayerTimelineState& state) const {
    const auto& frames = _clip->timelineLibrary[state.libraryID].frames;
    // A negative frame turns into a huge index here, and so fails the range test as well.
    const auto index = static_cast<std::size_t>(state.currentFrame);
    return index < frames.size() && frames[index] ? &*frames[index] : nullptr;
}

void FlAnInstances::reachTimeline(const FlAnLayer& layer, bool resetOnSwitch) {
    FlAnPlayerTimelineState* const known = slotOf(layer.pathID, layer.referencable);
    FlAnPlayerTimelineState& state = known ? *known : addTimeline(layer);
    if (state.libraryID != layer.libraryID) {
        switchTimeline(state, layer.libraryID, _clip->timelineLibrary[layer.libraryID].framesNum, resetOnSwitch);
    }
    state.isActive = true;

    const FlAnFrame* const frame = currentFrame(state);
    if (!frame) {
        return;
    }
    for (const FlAnLayer& child : frame->layers) {
        if (child.type == FlAnLayer::TIMELINE) {
            reachTimeline(child, resetOnSwitch);
        } else if (child.referencable) {
            reachImage(child);
        }
    }
}

void FlAnInstances::reachImage(const FlAnLayer& layer) {
    FlAnPlayerImageState*& slot = _imageTable[layer.pathID];
    if (!slot) {
        slot = &addState(_images, layer);
    }
    slot->isActive = true;

    // The path showed a timeline until now. A step may be working on that state, so it is left to the sweep.
    if (FlAnPlayerTimelineState* const ousted = std::exchange(_timelineTable[layer.pathID], nullptr)) {
        // An earlier rebuild may have marked this state, and the mark would carry it past the next
        // sweep.
        ousted->isActive = false;
        ousted->isPlaying = false;
    }
}

FlAnPlayerTimelineState& FlAnInstances::addTimeline(const FlAnLayer& layer) {
    FlAnPlayerTimelineState& state = addState(_timelines, layer);
    state.totalFrames = _clip->timelineLibrary[layer.libraryID].framesNum;
    state.isPlaying = state.totalFrames > 1;
    state.frameLength = FlAnPlayerTimelineState::defaultFrameLength;
    slotOf(layer.pathID, layer.referencable) = &state;

    // Referencable timelines and images share one set of path ids, so the newcomer takes the place
    // of an image there. Unnamed ids are counted apart: unnamed 3 has nothing to do with path 3.
    if (layer.referencable) {
        if (FlAnPlayerImageState* const ousted = std::exchange(_imageTable[layer.pathID], nullptr)) {
            ousted->isActive = false;
        }
    }
    return state;
}

// Returns the table entry itself, so that callers can fill or clear it. The id must belong to the
// open clip, for which `open` has sized the tables.
FlAnPlayerTimelineState*& FlAnInstances::slotOf(int pathID, bool referencable) {
    return (referencable ? _timelineTable : _unnamedTimelineTable)[pathID];
}

} // namespace com::pellbrook::flan
