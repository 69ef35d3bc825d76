#pragma once

#include "platform/gpu/PixelBox.hpp"
#include "platform/gpu/Surface.hpp"

#include <memory>
#include <optional>

namespace platform::gpu {

/// A surface that holds the pictures of many `StillSprite`s, so that they share draw calls. Pictures are laid in
/// rows as they come; when one no longer fits, the page starts afresh, and the pictures on it before are lost.
class PicturePage {
public:
    /// A picture's room on the page, which lasts until the page starts afresh.
    struct Place {
        PixelBox box;
        std::uint64_t round = 0;
    };

    PicturePage(int width, int height);

    /// None if a picture of that size could never fit.
    [[nodiscard]] std::optional<Place> take(int width, int height);
    [[nodiscard]] bool holds(const Place& place) const { return place.round == _round && _surface->isDrawable(); }
    [[nodiscard]] Surface& surface() { return *_surface; }

private:
    std::unique_ptr<Surface> _surface;
    std::uint64_t _round = 1;
    int _rowTop = 0;
    int _rowHeight = 0;
    int _rowEnd = 0; ///< Where the row is taken up to.
};

} // namespace platform::gpu
