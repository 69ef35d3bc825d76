/*
 * Draws objects through filters: one recolours whatever is painted inside it, the other lays a
 * blurred, coloured copy beneath the object.
 */
#include "platform/gpu/Filters.hpp"

#include "platform/gpu/DisplayObject.hpp"
#include "platform/gpu/Painter.hpp"
#include "platform/gpu/Shaders.hpp"
#include "platform/gpu/Surface.hpp"

#include <cmath>

namespace platform::gpu {
namespace {

constexpr double UNITS_PER_BLUR = 8;

} // namespace

void ColourMatrixFilter::adjustBrightness(double amount) {
    for (const std::size_t offset : {4, 9, 14}) {
        _matrix[offset] += static_cast<float>(amount);
    }
}

void ColourMatrixFilter::paint(Painter& painter, DisplayObject& object, const Matrix& matrix, double alpha) const {
    // The outer matrix is put back afterwards, so filters can nest and later siblings are
    // unaffected.
    const ColourMatrix* outer = painter.exchangeColours(&_matrix);
    object.paint(painter, matrix, alpha);
    painter.exchangeColours(outer);
}

void GlowFilter::paint(Painter& painter, DisplayObject& object, const Matrix& matrix, double alpha) const {
    // Divides out the object's own scale, so only its ancestors widen the glow: a matrix scaling
    // by 6 on an object scaled by 3 gives sqrt(36 / 9) = 2.
    const double pixelsPerUnit = std::sqrt(std::abs(matrix.determinant() / (object.scaleX() * object.scaleY())));
    const double reach = _blur * UNITS_PER_BLUR * pixelsPerUnit;
    const Rect halo = painter.visiblePart(object.boundsAfter(matrix).inflated(reach, reach));
    if (reach > 0 && !halo.isEmpty()) {
        // The blur reads up to `reach` beyond the halo, so content just outside it still has to be
        // painted.
        const Rect sampled = halo.inflated(reach + 1, reach + 1);
        const double step = reach / shaders::BLUR_STEPS;
        Painter::Layer sharp(painter);
        Painter::Layer streaked(painter);
        const Point across{step / sharp.surface().width(), 0};
        const Point down{0, step / streaked.surface().height()};

        // Painted at full alpha, as `alpha` is applied once, when the glow is drawn.
        sharp.fill(sampled, [&] { object.paint(painter, matrix, 1); });
        streaked.fill(sampled, [&] {
            // The downward pass reads rows above and below the halo, so these are blurred across
            // too.
            painter.drawLayer({.surface = &sharp.surface(), .blend = Blend::Replace, .blurStep = across},
                              painter.visiblePart(halo.inflated(0, reach)));
        });
        painter.drawLayer({.surface = &streaked.surface(), .blurStep = down, .strength = _strength}, halo, _colour,
                          alpha);
    }
    object.paint(painter, matrix, alpha);
}

} // namespace platform::gpu
