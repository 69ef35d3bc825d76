/*
 * Gives a display object a vector drawing of its own, which supplies its bounds and its painting.
 */
#pragma once

#include "platform/classic/DisplayObject.hpp"
#include "platform/classic/Graphics.hpp"

namespace platform::classic {

/// A display object that shows a vector drawing.
class Shape : public DisplayObject {
public:
    [[nodiscard]] Graphics& graphics() { return _graphics; }
    [[nodiscard]] const Graphics& graphics() const { return _graphics; }

    [[nodiscard]] Graphics* drawingSurface() override { return &_graphics; }
    [[nodiscard]] Rect contentBounds() const override { return _graphics.bounds(); }
    void paint(Bitmap& target, const Matrix& toPixels) const override { _graphics.paint(target, toPixels); }

private:
    // Tied to this shape for good: drawing commands invalidate the shape through the reference
    // taken here.
    Graphics _graphics{*this};
};

} // namespace platform::classic
