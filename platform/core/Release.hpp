#pragma once

#include <memory>

namespace platform {

/// Keeps an object alive until the end of the tick. Whatever lets go of a screen, an overlay or a display object
/// passes it here, since that object's own code may be what asked for it.
void releaseLater(std::shared_ptr<const void> object);

/// Lets go of all that was passed to releaseLater. Each tick ends with this.
void releaseNow();

} // namespace platform
