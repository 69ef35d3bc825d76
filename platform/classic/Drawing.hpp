#pragma once

#include "platform/classic/DisplayObject.hpp"
#include "platform/core/Bitmap.hpp"

namespace platform::classic {

/// Draws the object, its children and its filters over what `target` holds. `toPixels`, `colour` and `blendMode`
/// stand in for the object's own, and it is drawn even when it is invisible.
void draw(Bitmap& target, const DisplayObject& object, const Matrix& toPixels = {}, const ColourTransform& colour = {},
          BlendMode blendMode = BlendMode::Normal);

/// The whole pixels that `draw` may touch, the reach of all filters included.
[[nodiscard]] Rect drawnArea(const DisplayObject& object, const Matrix& toPixels);

/// The same for the object's own content alone.
[[nodiscard]] Rect contentArea(const DisplayObject& object, const Matrix& toPixels);

/// The smallest rectangle that holds every pixel whose alpha is not 0; all zero when there is none.
[[nodiscard]] Rect visibleBounds(const Bitmap& bitmap);

/// A transparent bitmap the size of `area`, which is in whole pixels.
[[nodiscard]] Bitmap bitmapFor(const Rect& area);

} // namespace platform::classic
