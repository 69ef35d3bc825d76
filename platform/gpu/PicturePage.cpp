#include "platform/gpu/PicturePage.hpp"

#include <algorithm>

namespace platform::gpu {

PicturePage::PicturePage(int width, int height) : _surface(std::make_unique<Surface>(width, height)) {}

std::optional<PicturePage::Place> PicturePage::take(int width, int height) {
    const int pageWidth = _surface->width();
    const int pageHeight = _surface->height();
    if (width > pageWidth || height > pageHeight || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    if (!_surface->isDrawable()) { // The device was lost.
        _surface = std::make_unique<Surface>(pageWidth, pageHeight);
        ++_round;
        _rowTop = _rowHeight = _rowEnd = 0;
    }
    if (_rowEnd + width > pageWidth) {
        _rowTop += _rowHeight;
        _rowHeight = _rowEnd = 0;
    }
    if (_rowTop + height > pageHeight) {
        ++_round;
        _rowTop = _rowHeight = _rowEnd = 0;
    }
    const Place place{{_rowEnd, _rowTop, _rowEnd + width, _rowTop + height}, _round};
    _rowEnd += width;
    _rowHeight = std::max(_rowHeight, height);
    return place;
}

} // namespace platform::gpu
