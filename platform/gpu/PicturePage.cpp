#include "platform/gpu/PicturePage.hpp"

#include <algorithm>

namespace platform::gpu {
namespace {

/// A page that must start afresh within this many frames of its last start is too small for what shows at once, as
/// after the window has grown: it grows instead, up to the largest side.
constexpr std::uint64_t SHORTEST_ROUND = 60;
constexpr int LARGEST_SIDE = 4096;

} // namespace

PicturePage::PicturePage(int width, int height) : _surface(std::make_unique<Surface>(width, height)) {}

std::optional<PicturePage::Place> PicturePage::take(int width, int height, std::uint64_t frame) {
    const int pageWidth = _surface->width();
    const int pageHeight = _surface->height();
    if (width > pageWidth || height > pageHeight || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    if (!_surface->isDrawable()) { // The device was lost, and every picture with it.
        _surface = std::make_unique<Surface>(pageWidth, pageHeight);
        startAfresh(frame);
    }
    const bool fitsInRow = _rowEnd + width <= pageWidth;
    const int top = fitsInRow ? _rowTop : _rowTop + _rowHeight;
    if (top + height > pageHeight) {
        if (_drawnFrame == frame) {
            _wantsAFreshStart = true;
            return std::nullopt;
        }
        startAfresh(frame);
    } else if (!fitsInRow) {
        _rowTop = top;
        _rowHeight = _rowEnd = 0;
    }
    const Place place{{_rowEnd, _rowTop, _rowEnd + width, _rowTop + height}, _round};
    _rowEnd += width;
    _rowHeight = std::max(_rowHeight, height);
    _drawnFrame = frame;
    return place;
}

bool PicturePage::use(const Place& place, std::uint64_t frame) {
    if (_wantsAFreshStart && _drawnFrame != frame) {
        startAfresh(frame);
    }
    if (place.round != _round || !_surface->isDrawable()) {
        return false;
    }
    _drawnFrame = frame;
    return true;
}

void PicturePage::startAfresh(std::uint64_t frame) {
    // Nothing has been drawn from the page in this frame, so it may be replaced.
    if (frame < _startFrame + SHORTEST_ROUND && _surface->height() < LARGEST_SIDE) {
        _surface = std::make_unique<Surface>(_surface->width(), std::min(2 * _surface->height(), LARGEST_SIDE));
    }
    _startFrame = frame;
    ++_round;
    _rowTop = _rowHeight = _rowEnd = 0;
    _wantsAFreshStart = false;
}

} // namespace platform::gpu
