/*
 * Empties containers, and starts or stops whole trees of timeline clips through one recursive walk
 * that takes the action as a member pointer.
 */
#include "framework/utils/DisplayUtils.hpp"

namespace com::pellbrook::utils {
namespace {

// Acts on the clip before its children. A child that is not a timeline clip ends the walk on its
// branch.
void forAllClips(classic::TimelineClip& clip, void (classic::TimelineClip::*action)()) {
    (clip.*action)();
    for (const auto& child : clip.children()) {
        if (auto* nested = dynamic_cast<classic::TimelineClip*>(child.get())) {
            forAllClips(*nested, action);
        }
    }
}

} // namespace

void DisplayUtils::removeChildren(classic::Container& container) {
    while (container.numChildren() > 0) {
        container.removeChildAt(0);
    }
}

void DisplayUtils::stopAllTimelineClips(classic::TimelineClip& clip) {
    forAllClips(clip, &classic::TimelineClip::stop);
}

void DisplayUtils::playAllTimelineClips(classic::TimelineClip& clip) {
    forAllClips(clip, &classic::TimelineClip::play);
}

} // namespace com::pellbrook::utils
