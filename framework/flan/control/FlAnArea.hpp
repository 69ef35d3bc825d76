#pragma once

#include "framework/Prelude.hpp"

#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace com::pellbrook::flan {

/// A clickable rectangle in the coordinates of a player's batch, shown by the instance of the same path.
struct FlAnArea {
    enum class State { STATE_OFF = 1, STATE_OVER = 2, STATE_DOWN = 3 };
    using enum State;
    using Handler = std::function<void(std::string_view path)>;

    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    /// Radians, clockwise about the top left corner.
    double r = 0;

    std::string path;
    int pathID = -1;
    int selectionID = 0;
    Handler onClick;
    Handler onDrag;

    bool enabled = true;
    State state = STATE_OFF;
    /// From the last test that hit the area.
    double distSqrdToCenter = std::numeric_limits<double>::infinity();

    int offFrame = 1;
    int overFrame = 2;
    int downFrame = 3;
};

} // namespace com::pellbrook::flan
