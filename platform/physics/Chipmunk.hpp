#pragma once

/// Private to this module: the library's headers and the conversions to and from its types.

#include "platform/core/Geometry.hpp"

#include <chipmunk/chipmunk.h>

// These two lack the guard that the library's other headers have.
extern "C" {
#include <chipmunk/cpMarch.h>
#include <chipmunk/cpPolyline.h>
}

namespace platform::physics {

[[nodiscard]] inline cpVect toVect(Point point) {
    return {point.x, point.y};
}

[[nodiscard]] inline Point toPoint(cpVect vect) {
    return {vect.x, vect.y};
}

} // namespace platform::physics
