#include "platform/gpu/PicturePage.hpp"

#include <algorithm>

namespace platform::gpu {

PicturePage::PicturePage(int width, int height) : _surface(std::make_unique<Surface>(width, height)) {}

std::optional<PicturePage::Place> PicturePage::take(int width, int height, std::uint64_t frame) {
    const int pageWidth = _surface->width();
    const int pageHeight = _surface->height();
    if (width > pageWidth || height > pageHeight || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    if (!_surface->isDrawable()) { // The device was lost, and every picture with it.
        _surface = std::make_unique<Surface>(pageWidth, pageHeight);
        startAfresh();
    }
    const bool fitsInRow = _rowEnd + width <= pageWidth;
    const int top = fitsInRow ? _rowTop : _rowTop + _rowHeight;
    if (top + height > pageHeight) {
        if (_drawnFrame == frame) {
            _wantsAFreshStart = true;
            return std::nullopt;
        }
        startAfresh();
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
        startAfresh();
    }
    if (place.round != _round || !_surface->isDrawable()) {
        return false;
    }
    _drawnFrame = frame;
    return true;
}

void PicturePage::startAfresh() {
    ++_round;
    _rowTop = _rowHeight = _rowEnd = 0;
    _wantsAFreshStart = false;
}

} // namespace platform::gpu
