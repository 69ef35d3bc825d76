/*
 * Builds the parts of a classic display list for tests: shapes can be placed in frames, and a list
 * of frames becomes a named clip.
 */
#pragma once

#include "platform/classic/TimelineClip.hpp"

namespace test {

/// A filled rectangle for the classic display list; `colour` is 0xRRGGBB.
inline std::shared_ptr<platform::classic::Shape> box(const platform::Rect& area, std::uint32_t colour = 0xFF0000,
                                                     std::string name = {}) {
    auto shape = std::make_shared<platform::classic::Shape>();
    shape->graphics().beginFill(colour).drawRect(area);
    shape->setName(std::move(name));
    return shape;
}

inline std::shared_ptr<platform::classic::TimelineClip>
timeline(std::string name, std::vector<platform::classic::TimelineClip::Frame> frames) {
    // Frames and name are taken by value and moved on, so a caller that passes temporaries pays
    // for no second copy.
    auto clip = std::make_shared<platform::classic::TimelineClip>(std::move(frames));
    clip->setName(std::move(name));
    return clip;
}

/// An unlabelled frame.
inline platform::classic::TimelineClip::Frame
frame(std::initializer_list<platform::classic::TimelineClip::Placement> placements) {
    return {placements};
}

} // namespace test
