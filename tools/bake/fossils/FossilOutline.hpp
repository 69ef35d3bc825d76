#pragma once

#include "platform/physics/Polygon.hpp"
#include "tools/bake/fossils/FossilPicture.hpp"

namespace bake {

/// The game traces bodies on a grid of 8 units, so it could lose whatever is thinner than this.
constexpr double MIN_THICKNESS = 16;

/// The outline of each separate island of the picture, in the coordinates of its area. Holes and cracks are filled,
/// thin stretches are widened to `MIN_THICKNESS`, and fine tips such as teeth are left off.
[[nodiscard]] std::vector<platform::physics::Polygon> fossilOutlines(const FossilPicture& picture);

} // namespace bake
