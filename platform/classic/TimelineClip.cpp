/*
 * Plays a list of frames by swapping the container's children. Ticks and gotos both end in show,
 * which applies the frame's placements to the child objects themselves.
 */
#include "platform/classic/TimelineClip.hpp"

#include <algorithm>

namespace platform::classic {
namespace {

constexpr int TICKS_PER_FRAME = 2;

} // namespace

TimelineClip::TimelineClip(std::vector<Frame> frames) : _frames(std::move(frames)) {
    if (_frames.empty()) {
        // Guarantees a frame to stand on, so that frame 1 exists.
        _frames.emplace_back();
    }
    show(1);
}

void TimelineClip::gotoAndStop(int frame) {
    show(std::clamp(frame, 1, totalFrames()));
    stop();
}

void TimelineClip::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    play();
}

void TimelineClip::gotoAndStop(std::string_view label) {
    const auto found = std::ranges::find(_frames, label, &Frame::label);
    gotoAndStop(found == _frames.end() ? _currentFrame : static_cast<int>(found - _frames.begin()) + 1);
}

void TimelineClip::advance() {
    Container::advance();
    if (_playing && ++_ticksOnFrame == TICKS_PER_FRAME) {
        // Wraps from the last frame to the first: 5 of 5 gives 5 % 5 + 1 = 1.
        show(_currentFrame % totalFrames() + 1);
    }
}

void TimelineClip::show(int frame) {
    _ticksOnFrame = 0;
    // Leaves children alone that were added by hand, as when a clip of one frame loops. The
    // initial 0 lets the constructor's call through.
    if (frame == _currentFrame) {
        return;
    }
    _currentFrame = frame;
    const auto& placements = _frames[frame - 1].placements;
    Children children;
    children.reserve(placements.size());
    for (const Placement& placement : placements) {
        placement.child->setMatrix(placement.matrix);
        placement.child->setColourTransform(placement.colour);
        placement.child->setFilters(placement.filters);
        children.push_back(placement.child);
    }
    setChildren(children);
}

} // namespace platform::classic
