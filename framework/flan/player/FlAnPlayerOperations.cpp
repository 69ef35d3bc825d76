// The player's operations on single instances.

#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/core/Random.hpp"

#include <algorithm>
#include <limits>

namespace com::pellbrook::flan {
namespace {

// An empty callback becomes a null pointer, so holders need to test only the pointer. Sharing lets
// a caller keep its own copy while the callback runs, even if the callback replaces itself.
std::shared_ptr<const Callback> shareCallback(Callback callback) {
    return callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
}

} // namespace

int FlAnPlayer::findPathID(Path path) const {
    const auto entry = _pathIDLookup.find(path);
    return entry == _pathIDLookup.end() ? NO_PATH : entry->second;
}

int FlAnPlayer::getPathID(Path path) const {
    const int pathID = findPathID(path);
    // Without a clip, as after destroy(), every path is unknown, so none is worth a note.
    if (pathID == NO_PATH && _clip) {
        platform::noteMissing(platform::Missing::Path, path);
    }
    return pathID;
}

// Playback

FlAnPlayerTimelineState* FlAnPlayer::setPlaying(int pathID, Then then) {
    FlAnPlayerTimelineState* const state = _instances.timeline(pathID);
    if (state) {
        // A timeline of a single frame is never marked as playing. The gotos call this before they
        // test for a change, so one that returns false may still have started or stopped the
        // timeline.
        state->isPlaying = then == Then::Play && state->totalFrames > 1;
    }
    return state;
}

void FlAnPlayer::showFrame(FlAnPlayerTimelineState& state, int frame) {
    // The new frame gets its full length, whatever time the old one had gathered.
    state.accumulator = {};
    // With 10 frames, 12 becomes 10 and -3 becomes 0.
    state.currentFrame = std::clamp(frame, 0, state.totalFrames);
    // Rebuilding now, not at the next step, makes the new frame's children addressable when the
    // goto returns.
    _instances.rebuild(resetTimelineOnSwitch);
    _isDisplayListDirty = true;
}

bool FlAnPlayer::gotoFrame(int frame, int pathID, bool force, Then then) {
    FlAnPlayerTimelineState* const state = setPlaying(pathID, then);
    // Compares with the frame showing now, before clamping. On frame 10 of 10, a goto to 10 is no
    // change, but one to 12 acts and lands on 10 again.
    if (!state || (frame == state->currentFrame && checkForChangeOnGoto && !force)) {
        return false;
    }
    showFrame(*state, frame);
    return true;
}

bool FlAnPlayer::gotoLabel(std::string_view label, int pathID, bool force, Then then) {
    FlAnPlayerTimelineState* const state = setPlaying(pathID, then);
    // Compares labels, not frames. After a goto to "on" and then one to frame 5, a second goto to
    // "on" stays at 5 unless forced, since only label gotos set currentFrameLabel.
    if (!state || (label == state->currentFrameLabel && checkForChangeOnGoto && !force)) {
        return false;
    }
    const auto& labels = _clip->timelineLibrary[state->libraryID].frameLabels;
    const auto entry = labels.find(label);
    // Stored even when the clip lacks the label, so asking again for the same unknown one counts
    // as no change.
    state->currentFrameLabel = label;
    showFrame(*state, entry == labels.end() ? 0 : entry->second);
    return true;
}

bool FlAnPlayer::gotoRandom(int pathID, bool force, Then then) {
    FlAnPlayerTimelineState* const state = setPlaying(pathID, then);
    if (!state || (checkForChangeOnGoto && !force)) {
        return false;
    }
    // Frames count from 1, hence the added 1. The draw may hit the frame already showing.
    showFrame(*state, 1 + platform::Random::below(state->totalFrames));
    return true;
}

void FlAnPlayer::playByID(int pathID) {
    if (auto* const state = setPlaying(pathID, Then::Play)) {
        // The current frame starts its time anew. Calling this before every step would hold the
        // timeline still as long as each step is shorter than a frame.
        state->accumulator = {};
    }
}

void FlAnPlayer::stopByID(int pathID) {
    if (auto* const state = setPlaying(pathID, Then::Stop)) {
        state->accumulator = {};
    }
}

// Walks the states themselves, since an unnamed timeline cannot be reached by path.
void FlAnPlayer::stopAll() {
    for (const auto& state : _instances.timelines()) {
        state->isPlaying = false;
        state->accumulator = {};
    }
}

bool FlAnPlayer::gotoAndPlayByID(int frame, int pathID, bool force) {
    return gotoFrame(frame, pathID, force, Then::Play);
}

bool FlAnPlayer::gotoAndStopByID(int frame, int pathID, bool force) {
    return gotoFrame(frame, pathID, force, Then::Stop);
}

bool FlAnPlayer::gotoAndPlayLabelByID(std::string_view label, int pathID, bool force) {
    return gotoLabel(label, pathID, force, Then::Play);
}

bool FlAnPlayer::gotoAndStopLabelByID(std::string_view label, int pathID, bool force) {
    return gotoLabel(label, pathID, force, Then::Stop);
}

bool FlAnPlayer::gotoAndPlayRandomByID(int pathID, bool force) {
    return gotoRandom(pathID, force, Then::Play);
}

bool FlAnPlayer::gotoAndStopRandomByID(int pathID, bool force) {
    return gotoRandom(pathID, force, Then::Stop);
}

void FlAnPlayer::setFramerateByID(int framerate, int pathID) {
    if (auto* const state = _instances.timeline(pathID)) {
        // 30 a second gives 33.3 ms. At 0 the length is infinite, so update() never finds it
        // exceeded: the timeline stands still but still counts as playing.
        state->frameLength =
            Milliseconds{framerate == 0 ? std::numeric_limits<double>::infinity() : 1000.0 / framerate};
    }
}

void FlAnPlayer::setLoopingByID(Looping loopingType, int pathID) {
    if (auto* const state = _instances.timeline(pathID)) {
        // Read only when playback next runs past the end, so a timeline that has already stopped
        // there does not start again.
        state->loopingType = loopingType;
    }
}

bool FlAnPlayer::isPlayingByID(int pathID) const {
    const auto* const state = _instances.timeline(pathID);
    return state && state->isPlaying;
}

int FlAnPlayer::getCurrentFrameByID(int pathID) const {
    const auto* const state = _instances.timeline(pathID);
    return state ? state->currentFrame : -1;
}

std::optional<std::string> FlAnPlayer::getCurrentFrameLabelByID(int pathID) const {
    const auto* const state = _instances.timeline(pathID);
    // The optional is empty only for a live timeline without a label goto; the other branch yields
    // one that holds "".
    return state ? state->currentFrameLabel : std::string{};
}

bool FlAnPlayer::hasFrameLabelByID(std::string_view label, int pathID) const {
    const auto* const state = _instances.timeline(pathID);
    return state && _clip->timelineLibrary[state->libraryID].frameLabels.contains(label);
}

// Callbacks

void FlAnPlayer::addFrameListenerByID(FrameListener listener, int frame, int pathID) {
    auto* const state = _instances.timeline(pathID);
    if (!state) {
        return;
    }
    // Erasing first keeps at most one cue per frame and makes an empty listener a plain removal.
    // Playback takes a cue out before calling it, so a listener may add itself again for the same
    // frame.
    std::erase_if(state->frameListeners, [frame](const auto& cue) { return cue.frame == frame; });
    if (listener) {
        state->frameListeners.push_back({frame, std::move(listener)});
    }
}

void FlAnPlayer::setCompleteListenerByID(Callback listener, int pathID) {
    if (auto* const state = _instances.timeline(pathID)) {
        state->completeListener = shareCallback(std::move(listener));
    }
}

void FlAnPlayer::setDrawInterruptByID(Callback interrupt, int pathID) {
    // The cast turns NO_PATH into a huge number, so this one comparison rejects it along with ids
    // past the end.
    if (_clip && static_cast<std::size_t>(pathID) < _clip->pathLibrary.size()) {
        // Sized for the whole library at once, so the painter can index by any path id after
        // checking only that the list is not empty.
        _drawInterrupts.resize(_clip->pathLibrary.size());
        _drawInterrupts[pathID] = shareCallback(std::move(interrupt));
    }
}

// Any instance

FlAnPlayerAbstractState* FlAnPlayer::getStateByID(int pathID) const {
    // Timelines go first; an image is looked up only when no live timeline has the id.
    if (auto* const timeline = _instances.timeline(pathID)) {
        return timeline;
    }
    return _instances.image(pathID);
}

FlAnPlayerTimelineState* FlAnPlayer::getTimelineStateByID(int pathID) const {
    return _instances.timeline(pathID);
}

FlAnPlayerImageState* FlAnPlayer::getImageStateByID(int pathID) const {
    return _instances.image(pathID);
}

void FlAnPlayer::setVisibleByID(bool visible, int pathID) {
    if (auto* const state = getStateByID(pathID)) {
        state->visible = visible;
        _isDisplayListDirty = true;
    }
}

bool FlAnPlayer::getVisibleByID(int pathID) const {
    const auto* const state = getStateByID(pathID);
    return state && state->visible;
}

void FlAnPlayer::setTransformByID(const Matrix& transform, int pathID) {
    if (auto* const state = getStateByID(pathID)) {
        state->transform = transform;
        _isDisplayListDirty = true;
    }
}

Matrix* FlAnPlayer::getTransformByID(int pathID) {
    auto* const state = getStateByID(pathID);
    // Also null while the instance has no transform of its own, as before the first
    // setTransformByID().
    return state && state->transform ? &*state->transform : nullptr;
}

void FlAnPlayer::setOverridePositionByID(std::shared_ptr<Point> position, int pathID) {
    if (auto* const state = getStateByID(pathID)) {
        // The point is shared and read at each drawing. Moving it later does not mark the display
        // list dirty; only this call does.
        state->overridePosition = std::move(position);
        _isDisplayListDirty = true;
    }
}

std::shared_ptr<Point> FlAnPlayer::getOverridePositionByID(int pathID) const {
    const auto* const state = getStateByID(pathID);
    return state ? state->overridePosition : nullptr;
}

Matrix* FlAnPlayer::getStateMatrixByID(int pathID) {
    auto* const state = getStateByID(pathID);
    // The painter stores this matrix before it applies the instance's own transform and pin, so it
    // holds neither.
    return state ? &state->matrix : nullptr;
}

std::optional<std::vector<std::string>> FlAnPlayer::getChildrenNames(Path path) const {
    const auto* const state = getTimelineState(path);
    if (!state) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    // A live timeline without a current frame gives an empty list; nullopt is kept for a path that
    // is no live timeline.
    if (const FlAnFrame* const frame = _instances.currentFrame(*state)) {
        for (const FlAnLayer& layer : frame->layers) {
            if (layer.referencable) {
                const std::string& childPath = _clip->pathLibrary[layer.pathID];
                // The min keeps substr within the string, as a start past its end would throw.
                names.push_back(childPath.substr(std::min(path.size(), childPath.size())));
            }
        }
    }
    return names;
}

} // namespace com::pellbrook::flan
