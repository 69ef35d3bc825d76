/*
 * Finds out what changed in a tree by comparing two lists of pieces in painting order, one from
 * this update and one from the last. The areas of pieces that differ are united, and the tree is
 * drawn again for that rectangle alone. When the picture's own rectangle changes, all of it is
 * redrawn.
 */
#include "platform/classic/Raster.hpp"

#include "platform/classic/Container.hpp"
#include "platform/classic/Drawing.hpp"

#include <algorithm>

namespace platform::classic {

bool Raster::update(const DisplayObject& root, const Rect& limit) {
    // The last list becomes the earlier one, and collect fills the list that the previous update
    // left empty.
    _pieces.swap(_earlierPieces);
    collect(root, {}, {});
    const Rect changed = changedArea();
    // Only after the comparison; this also lets go of objects that have left the tree.
    _earlierPieces.clear();

    Rect area;
    for (const Piece& piece : _pieces) {
        area = area.united(piece.area.intersected(limit));
    }
    if (area != _area) {
        _area = area;
        _bitmap = bitmapFor(area);
        repaint(root, area);
        return true;
    }
    const Rect stale = changed.intersected(area);
    repaint(root, stale);
    return !stale.isEmpty();
}

void Raster::collect(const DisplayObject& object, const Matrix& above, const ColourTransform& colourAbove) {
    // Nothing below an object that is hidden or wholly faded can show, so its children are skipped
    // too. An alpha offset could still make it visible, hence the test for plain opacity.
    const ColourTransform colour = object.colourTransform().then(colourAbove);
    if (!object.isVisible() || (colour.isOpacity() && colour.alphaMultiplier <= 0)) {
        return;
    }
    const Matrix toPixels = object.matrix().then(above);
    // Children of such an object are not collected, so a change among them is noticed only through
    // this object's own piece.
    const bool isOnePiece = object.cacheAsBitmap() || object.has3DTransform() || !object.filters().empty() ||
                            object.blendMode() == BlendMode::Layer;
    if (const Rect area = isOnePiece ? drawnArea(object, toPixels) : contentArea(object, toPixels); !area.isEmpty()) {
        _pieces.push_back({object.shared_from_this(), object.revision(), toPixels, colour, object.blendMode(), area});
    }
    if (const Container* container = object.asContainer(); container && !isOnePiece) {
        for (const auto& child : container->children()) {
            collect(*child, toPixels, colour);
        }
    }
}

Rect Raster::changedArea() const {
    // What is the same at the bottom and at the top of the pile has not changed; between them, pairs may agree too.
    const auto [first, earlierFirst] = std::ranges::mismatch(_pieces, _earlierPieces);
    // Stops at the first difference, so no piece is matched twice. From A B C to A X C leaves X
    // against B; from A C to A X C leaves X against nothing.
    const auto [last, earlierLast] = std::mismatch(_pieces.rbegin(), std::reverse_iterator(first),
                                                   _earlierPieces.rbegin(), std::reverse_iterator(earlierFirst));
    const std::span now(first, last.base());
    const std::span before(earlierFirst, earlierLast.base());

    Rect changed;
    for (std::size_t index = 0; index < std::max(now.size(), before.size()); ++index) {
        const Piece* piece = index < now.size() ? &now[index] : nullptr;
        const Piece* earlier = index < before.size() ? &before[index] : nullptr;
        if (!piece || !earlier || *piece != *earlier) {
            // Both areas count: the old one has to be cleared of the piece, the new one has to
            // show it.
            changed = changed.united(piece ? piece->area : Rect{}).united(earlier ? earlier->area : Rect{});
        }
    }
    return changed;
}

void Raster::repaint(const DisplayObject& root, const Rect& area) {
    if (area.isEmpty()) {
        return;
    }
    Bitmap patch = bitmapFor(area);
    // Shifted so that the top left of `area` falls on the patch's first pixel.
    draw(patch, root, root.matrix().then(Matrix::translation(-area.x, -area.y)), root.colourTransform(),
         root.blendMode());
    _bitmap.paste(patch, static_cast<int>(area.x - _area.x), static_cast<int>(area.y - _area.y));
}

} // namespace platform::classic
