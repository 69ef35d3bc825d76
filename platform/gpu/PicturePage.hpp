#pragma once

#include "platform/gpu/PixelBox.hpp"
#include "platform/gpu/Surface.hpp"

#include <memory>
#include <optional>

namespace platform::gpu {

/// A surface that holds the pictures of many `StillSprite`s, so that they share draw calls. Pictures are laid in
/// rows as they come; when one no longer fits, the page starts afresh, and the pictures on it before are lost. It
/// starts afresh only before anything is drawn from it in a frame, since what is drawn from it waits with the pictures
/// drawn into it. One that starts afresh too often grows.
class PicturePage {
public:
    /// A picture's room on the page, which lasts until the page starts afresh.
    struct Place {
        PixelBox box;
        std::uint64_t round = 0;
    };

    PicturePage(int width, int height);

    /// Room for a picture to be drawn in `frame`. None if a picture of that size could never fit, or if it fits only
    /// once the page starts afresh and something has been drawn from it in this frame: then it starts afresh in the
    /// next.
    [[nodiscard]] std::optional<Place> take(int width, int height, std::uint64_t frame);
    /// Whether a place still holds its picture; if so, it counts as drawn from in `frame`.
    [[nodiscard]] bool use(const Place& place, std::uint64_t frame);
    [[nodiscard]] Surface& surface() { return *_surface; }

private:
    void startAfresh(std::uint64_t frame);

    std::unique_ptr<Surface> _surface;
    std::uint64_t _round = 1;
    int _rowTop = 0;
    int _rowHeight = 0;
    int _rowEnd = 0; ///< Where the row is taken up to.
    std::uint64_t _drawnFrame = 0;
    std::uint64_t _startFrame = 0; ///< When it last started afresh.
    bool _wantsAFreshStart = false;
};

} // namespace platform::gpu
