#pragma once

#include "framework/Prelude.hpp"
#include "platform/classic/TimelineClip.hpp"

namespace com::pellbrook::utils {

/// Helpers for the classic display list.
class DisplayUtils {
public:
    static void removeChildren(classic::Container& container);

    /// The clip and the clips nested directly in clips; other containers are not looked into.
    static void stopAllTimelineClips(classic::TimelineClip& clip);
    static void playAllTimelineClips(classic::TimelineClip& clip);
};

} // namespace com::pellbrook::utils
