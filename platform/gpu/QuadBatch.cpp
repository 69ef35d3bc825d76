/*
 * Gathers textured quads in a vector and replays them through the painter in the order they were
 * added. Images and other batches are copied as texture, matrix and style, so moving or tinting
 * the source later does not show here. `addQuad` drops null textures, which lets the bounds and
 * painting code dereference each quad's texture unchecked.
 */
#include "platform/gpu/QuadBatch.hpp"

#include "platform/gpu/Image.hpp"
#include "platform/gpu/Painter.hpp"

namespace platform::gpu {

void QuadBatch::dispose() {
    reset();
    DisplayObject::dispose();
}

void QuadBatch::addImage(const Image& image) {
    addImage(image, image.transformationMatrix());
}

void QuadBatch::addImage(const Image& image, const Matrix& matrix, double alpha) {
    addQuad(image.texture(), matrix, {image.colour(), image.alpha() * alpha, image.texCoords()});
}

void QuadBatch::addQuad(const TexturePtr& texture, const Matrix& matrix, const QuadStyle& style) {
    if (texture) {
        _quads.push_back({texture, matrix, style});
    }
}

void QuadBatch::addQuadBatch(const QuadBatch& other) {
    const Matrix placement = other.transformationMatrix();
    const std::size_t count = other._quads.size(); // `other` may be this batch.
    for (std::size_t index = 0; index < count; ++index) {
        // Copied rather than referenced: when a batch is added to itself, `push_back` may
        // reallocate the very vector being read.
        Quad quad = other._quads[index];
        quad.matrix = quad.matrix.then(placement);
        quad.style.alpha *= other.alpha();
        _quads.push_back(std::move(quad));
    }
}

Rect QuadBatch::boundsAfter(const Matrix& matrix) const {
    Rect all;
    for (const Quad& quad : _quads) {
        all = all.united(quad.matrix.then(matrix).apply(Rect{0, 0, quad.texture->width(), quad.texture->height()}));
    }
    return all.isEmpty() ? matrix.apply(Rect{}) : all;
}

void QuadBatch::paint(Painter& painter, const Matrix& matrix, double alpha) {
    for (const Quad& quad : _quads) {
        QuadStyle style = quad.style;
        style.alpha *= alpha;
        painter.drawQuad(*quad.texture, quad.matrix.then(matrix), style);
    }
}

} // namespace platform::gpu
