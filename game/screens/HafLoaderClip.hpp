#pragma once

#include "game/Prelude.hpp"
#include "platform/classic/TimelineClip.hpp"

namespace com::marrowjet::haf {

/// Covers the stage while a screen loads: a bone tumbling out of a dig, seen through a round frame, over the word
/// "LOADING".
class HafLoaderClip : public classic::TimelineClip {
public:
    HafLoaderClip();
};

} // namespace com::marrowjet::haf
