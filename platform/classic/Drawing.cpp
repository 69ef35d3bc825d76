/*
 * Renders a tree into a bitmap by recursion: `draw` handles one object and `drawParts` its content
 * and children, for each of which it calls `draw` again. Matrices and colour transforms are
 * combined on the way down. Where filters or a group fade need the object in one piece, it is
 * first put together in a transparent layer, then filtered, recoloured and blended in. Areas are
 * kept to whole pixels, so that a layer lines up with its target.
 */
#include "platform/classic/Drawing.hpp"

#include "platform/classic/Container.hpp"
#include "platform/classic/PixelEffects.hpp"

#include <algorithm>
#include <cmath>

namespace platform::classic {
namespace {

Point pixelsPerUnit(const Matrix& toPixels) {
    return {std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)};
}

/// The area grown by the whole pixels over which the object's filters spread a colour.
Rect withFilterReach(Rect area, const DisplayObject& object, const Matrix& toPixels) {
    for (const Filter& filter : object.filters()) {
        const Point scale = pixelsPerUnit(toPixels);
        // Half the blur goes to each side, and several filters add up. A blur of 5 at 1.5 pixels
        // per unit reaches 3.75, so 4 pixels are added left and right.
        area = area.inflated(std::ceil(filter.blurX * scale.x / 2), std::ceil(filter.blurY * scale.y / 2));
    }
    return area;
}

Rect areaOf(const Bitmap& bitmap) {
    return {0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
}

/// Has `paint` fill a transparent layer over `area`, recolours that, and blends it into the target.
template <typename Paint>
void drawThroughLayer(Bitmap& target, const Rect& area, const Matrix& toPixels, const ColourTransform& colour,
                      const Paint& paint) {
    const Rect shown = area.intersected(areaOf(target));
    if (shown.isEmpty()) {
        return;
    }
    // The layer spans the full area, including any margin outside the target, because filters
    // inside `paint` need those pixels. The margin is cut off before recolouring: with area.x = -4
    // and shown.x = 0, four columns go.
    Bitmap layer = bitmapFor(area);
    // Moves the area's top left to the layer's pixel (0, 0); the scale stays the same.
    paint(layer, toPixels.then(Matrix::translation(-area.x, -area.y)));
    if (shown != area) {
        layer = layer.cropped(static_cast<int>(shown.x - area.x), static_cast<int>(shown.y - area.y),
                              static_cast<int>(shown.width), static_cast<int>(shown.height));
    }
    applyColourTransform(layer, colour);
    blendOver(target, layer, static_cast<int>(shown.x), static_cast<int>(shown.y));
}

/// The object's own content and then each visible child, each recoloured by itself.
void drawParts(Bitmap& target, const DisplayObject& object, const Matrix& toPixels, const ColourTransform& colour) {
    if (const Rect area = contentArea(object, toPixels).intersected(areaOf(target)); !area.isEmpty()) {
        if (colour.isIdentity()) {
            object.paint(target, toPixels);
        } else {
            drawThroughLayer(target, area, toPixels, colour,
                             [&](Bitmap& layer, const Matrix& toLayer) { object.paint(layer, toLayer); });
        }
    }
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            if (child->isVisible()) {
                // The child's own matrix and colour come first, then what was passed down from
                // above.
                draw(target, *child, child->matrix().then(toPixels), child->colourTransform().then(colour),
                     child->blendMode());
            }
        }
    }
}

} // namespace

void draw(Bitmap& target, const DisplayObject& object, const Matrix& toPixels, const ColourTransform& colour,
          BlendMode blendMode) {
    // `paint` requires a matrix that can be inverted. The alpha test needs both halves, since a
    // positive offset can make an object visible even at multiplier 0.
    if (!toPixels.inverse() || (colour.alphaMultiplier <= 0 && colour.alphaOffset <= 0)) {
        return;
    }
    // A layer costs a bitmap, so it is skipped where the result is the same: without filters, it
    // matters only when a group has a colour to apply as one.
    if (object.filters().empty() && (blendMode == BlendMode::Normal || colour.isIdentity())) {
        drawParts(target, object, toPixels, colour);
        return;
    }
    // What lies just outside the target may still be smeared into it.
    const Rect area = drawnArea(object, toPixels).intersected(withFilterReach(areaOf(target), object, toPixels));
    drawThroughLayer(target, area, toPixels, colour, [&](Bitmap& layer, const Matrix& toLayer) {
        // The parts are drawn with an identity colour because `drawThroughLayer` recolours the
        // finished layer; passing `colour` here too would apply it twice.
        drawParts(layer, object, toLayer, {});
        for (const Filter& filter : object.filters()) {
            applyFilter(layer, filter, pixelsPerUnit(toLayer));
        }
    });
}

// Children are measured with their own filters, and this object's filters then spread the union of
// it all. An empty area is returned before that, or the reach would make it look filled.
Rect drawnArea(const DisplayObject& object, const Matrix& toPixels) {
    Rect area = contentArea(object, toPixels);
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            if (child->isVisible()) {
                area = area.united(drawnArea(*child, child->matrix().then(toPixels)));
            }
        }
    }
    return area.isEmpty() ? Rect{} : withFilterReach(area, object, toPixels);
}

Rect contentArea(const DisplayObject& object, const Matrix& toPixels) {
    const Rect content = object.contentBounds();
    if (content.isEmpty()) {
        return {};
    }
    // Hairlines and smoothing reach a little beyond the bounds.
    const Rect area = toPixels.apply(content).inflated(0.5, 0.5);
    // Rounds outwards: content from 0 to 10 at scale 1 grows to -0.5 and 10.5, then to the edges
    // -1 and 11.
    return Rect::fromEdges(std::floor(area.x), std::floor(area.y), std::ceil(area.right()), std::ceil(area.bottom()));
}

// Right and bottom edges lie one past the last pixel that is not fully transparent: a single one
// at (3, 5) gives the edges 3, 5, 4, 6. A right edge still at 0 means that none was found.
Rect visibleBounds(const Bitmap& bitmap) {
    int left = bitmap.width();
    int top = bitmap.height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.at(x, y) >> 24 != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Rect{} : Rect::fromEdges(left, top, right, bottom);
}

// Fractions are cut off, so the area should already be in whole pixels, as `contentArea` and
// `drawnArea` return it.
Bitmap bitmapFor(const Rect& area) {
    return {static_cast<int>(area.width), static_cast<int>(area.height)};
}

} // namespace platform::classic
