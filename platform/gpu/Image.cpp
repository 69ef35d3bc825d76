/*
 * Places one texture under a matrix: its bounds are the transformed texture rectangle, and
 * painting hands the painter one tinted quad.
 */
#include "platform/gpu/Image.hpp"

#include "platform/gpu/Painter.hpp"

namespace platform::gpu {

Rect Image::boundsAfter(const Matrix& matrix) const {
    return matrix.apply(_texture ? Rect{0, 0, _texture->width(), _texture->height()} : Rect{});
}

void Image::paint(Painter& painter, const Matrix& matrix, double alpha) {
    if (_texture) {
        painter.drawQuad(*_texture, matrix, {_colour, alpha, _texCoords});
    }
}

} // namespace platform::gpu
