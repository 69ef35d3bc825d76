#pragma once

#include "platform/classic/DisplayObject.hpp"

#include <functional>

namespace platform::classic {

/// A leaf that somebody else paints, sharp at any scale: a drawing from a file, a glyph.
class Picture : public DisplayObject {
public:
    /// Paints over what `target` holds; `toPixels` maps the picture's own space to its pixels.
    using Painter = std::function<void(Bitmap& target, const Matrix& toPixels)>;

    /// The painter stays inside `bounds`. Pictures with the same key must have the same bounds and look.
    Picture(const Rect& bounds, Painter painter, std::string contentKey = {})
        : _bounds(bounds), _painter(std::move(painter)) {
        setContentKey(std::move(contentKey));
    }

    [[nodiscard]] Rect contentBounds() const override { return _bounds; }
    void paint(Bitmap& target, const Matrix& toPixels) const override { _painter(target, toPixels); }

private:
    Rect _bounds;
    Painter _painter;
};

} // namespace platform::classic
