#pragma once

#include "framework/Prelude.hpp"

#include <deque>

namespace platform::classic {
class TimelineClip;
}

namespace com::pellbrook::apis {

/// Shows achievement notices one after another, for a service that has none of its own.
class AchievementPopupClassic {
public:
    enum class Position {
        TopLeft = 1,
        TopCentre,
        TopRight,
        MiddleLeft,
        MiddleCentre,
        MiddleRight,
        BottomLeft,
        BottomCentre,
        BottomRight,
    };

    /// The clip has a frame labelled with each achievement's name, and the caller puts it on the classic layer.
    /// The offsets lead inwards from the viewport's edge, in design units.
    AchievementPopupClassic(std::shared_ptr<classic::TimelineClip> clip, Position place, double offsetX = 0,
                            double offsetY = 0);

    void display(std::string name);

    const std::shared_ptr<classic::TimelineClip> graphic;
    Position position;
    double offX;
    double offY;

private:
    void showNext();
    void placeGraphic();

    /// The first is the one on show.
    std::deque<std::string> _queue;
    Lifetime _lifetime;
};

} // namespace com::pellbrook::apis
