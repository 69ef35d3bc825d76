#pragma once

#include "platform/classic/Shape.hpp"

namespace platform::physics {

class Space;

/// A development view of a world for the classic display list: every shape in the colour of its kind, the centres
/// of mass and the joints.
class DebugDrawer : public classic::Shape {
public:
    /// The background veils what lies under `area`, so that the lines stand out.
    DebugDrawer(const Rect& area, std::uint32_t backgroundColour) : _area(area), _backgroundColour(backgroundColour) {}

    void setArea(const Rect& area) { _area = area; }

    /// Replaces the picture. `view` leads from the world's coordinates to the drawer's.
    void draw(const Space& space, const Matrix& view);

private:
    Rect _area;
    std::uint32_t _backgroundColour;
};

} // namespace platform::physics
