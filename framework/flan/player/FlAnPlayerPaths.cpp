// The forms by path that only look up the id.

#include "framework/flan/player/FlAnPlayer.hpp"

namespace com::pellbrook::flan {

// The lookup notes a path the clip does not know and gives NO_PATH, for which no state is found,
// so the goto returns false.
bool FlAnPlayer::gotoAndPlay(int frame, Path path, bool force) {
    return gotoAndPlayByID(frame, getPathID(path), force);
}

bool FlAnPlayer::gotoAndPlayLabel(std::string_view label, Path path, bool force) {
    return gotoAndPlayLabelByID(label, getPathID(path), force);
}

bool FlAnPlayer::gotoAndPlayRandom(Path path, bool force) {
    return gotoAndPlayRandomByID(getPathID(path), force);
}

bool FlAnPlayer::gotoAndStop(int frame, Path path, bool force) {
    return gotoAndStopByID(frame, getPathID(path), force);
}

bool FlAnPlayer::gotoAndStopLabel(std::string_view label, Path path, bool force) {
    return gotoAndStopLabelByID(label, getPathID(path), force);
}

bool FlAnPlayer::gotoAndStopRandom(Path path, bool force) {
    return gotoAndStopRandomByID(getPathID(path), force);
}

// An unknown path ends as "", the same as one that is not live now.
std::optional<std::string> FlAnPlayer::getCurrentFrameLabel(Path path) const {
    return getCurrentFrameLabelByID(getPathID(path));
}

bool FlAnPlayer::hasFrameLabel(std::string_view label, Path path) const {
    return hasFrameLabelByID(label, getPathID(path));
}

// The cue lives in the timeline's state, so the path must be live when this is called.
void FlAnPlayer::addFrameListener(FrameListener listener, int frame, Path path) {
    addFrameListenerByID(std::move(listener), frame, getPathID(path));
}

void FlAnPlayer::addFrameListener(Callback listener, int frame, Path path) {
    // An empty callback must stay an empty FrameListener. Wrapped in the lambda it would count as
    // set, and the call would no longer remove the cue.
    addFrameListener(listener ? [call = std::move(listener)](Path) { call(); } : FrameListener{}, frame, path);
}

void FlAnPlayer::setCompleteListener(Callback listener, Path path) {
    setCompleteListenerByID(std::move(listener), getPathID(path));
}

// Filed by path id and not in a state, so the path only has to exist in the clip, not be live.
void FlAnPlayer::setDrawInterrupt(Callback interrupt, Path path) {
    setDrawInterruptByID(std::move(interrupt), getPathID(path));
}

void FlAnPlayer::setOverridePosition(std::shared_ptr<Point> position, Path path) {
    setOverridePositionByID(std::move(position), getPathID(path));
}

// Gives the same shared point that was set, so writing to it moves the pin.
std::shared_ptr<Point> FlAnPlayer::getOverridePosition(Path path) const {
    return getOverridePositionByID(getPathID(path));
}

// Looks among timelines only, while getState() also tries the images.
FlAnPlayerTimelineState* FlAnPlayer::getTimelineState(Path path) const {
    return getTimelineStateByID(getPathID(path));
}

FlAnPlayerImageState* FlAnPlayer::getImageState(Path path) const {
    return getImageStateByID(getPathID(path));
}

} // namespace com::pellbrook::flan
