/*
 * Converts stage positions into an object's own coordinates; movement subtracts two converted
 * points, so it follows the object's scale and rotation.
 */
#include "platform/gpu/Touch.hpp"

#include "platform/gpu/DisplayObject.hpp"

namespace platform::gpu {

Point Touch::location(const DisplayObject& space) const {
    return space.globalToLocal(global);
}

Point Touch::movement(const DisplayObject& space) const {
    return space.globalToLocal(global) - space.globalToLocal(previous);
}

} // namespace platform::gpu
