#include "platform/gpu/Cover.hpp"

#include <iterator>

namespace platform::gpu {
namespace {

/// Every quad is held against every box.
constexpr std::size_t MOST_BOXES = 128;

} // namespace

void Cover::add(const PixelBox& opaque) {
    if (opaque.area() >= SMALLEST_AREA && _opaque.size() < MOST_BOXES) {
        _opaque.push_back(opaque);
    }
}

std::span<const PixelBox> Cover::visibleParts(const PixelBox& box) {
    _parts.assign(1, box);
    // The last added lie furthest back and tend to be the largest, so they leave the fewest parts.
    for (auto opaque = _opaque.rbegin(); opaque != _opaque.rend() && !_parts.empty(); ++opaque) {
        if (!opaque->intersected(box).isEmpty()) {
            cutOut(*opaque);
        }
    }
    return _parts;
}

void Cover::cutOut(const PixelBox& opaque) {
    for (std::size_t index = _parts.size(); index-- > 0;) {
        const PixelBox part = _parts[index];
        const PixelBox hidden = part.intersected(opaque);
        if (hidden == part || hidden.area() >= SMALLEST_AREA) {
            _parts[index] = _parts.back();
            _parts.pop_back();
            std::ranges::remove_copy_if(part.around(hidden), std::back_inserter(_parts), &PixelBox::isEmpty);
        }
    }
}

} // namespace platform::gpu
