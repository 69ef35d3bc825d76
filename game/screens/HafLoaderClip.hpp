#pragma once

#include "game/Prelude.hpp"
#include "platform/classic/TimelineClip.hpp"

namespace com::marrowjet::haf {

/// Covers the stage while a screen loads: a bone tumbling out of a dig, seen through a round frame, over the word
/// "LOADING".
class HafLoaderClip : public classic::TimelineClip {
public:
    /// Reads its pictures at once unless they were read before.
    HafLoaderClip();

    /// Reads its pictures on a worker, unless that is done or under way, so that no tick need wait for them. They are
    /// kept for every loader after.
    static void readAhead();
    /// Forgets the pictures decoded, and a reading that is under way: the next loader reads them again.
    static void forgetPictures();
};

} // namespace com::marrowjet::haf
