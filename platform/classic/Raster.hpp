#pragma once

#include "platform/classic/DisplayObject.hpp"
#include "platform/core/Bitmap.hpp"

#include <vector>

namespace platform::classic {

/// A picture of a tree that is kept up to date by painting only the area in which something has changed.
class Raster {
public:
    /// Brings the picture up to date with the part of the tree inside `limit`. False when it already was.
    bool update(const DisplayObject& root, const Rect& limit);

    /// Just large enough for what the tree shows; empty when it shows nothing.
    [[nodiscard]] const Bitmap& bitmap() const { return _bitmap; }
    [[nodiscard]] Point position() const { return _area.topLeft(); }

private:
    /// An object's own content, or an object that is watched together with its children.
    struct Piece {
        /// Owning, so that no new object can take its address and pass for it.
        std::shared_ptr<const DisplayObject> object;
        std::uint64_t revision;
        Matrix toPixels;
        ColourTransform colour;
        BlendMode blendMode;
        Rect area;

        bool operator==(const Piece&) const = default;
    };

    void collect(const DisplayObject& object, const Matrix& above, const ColourTransform& colourAbove);
    [[nodiscard]] Rect changedArea() const;
    void repaint(const DisplayObject& root, const Rect& area);

    std::vector<Piece> _pieces;
    std::vector<Piece> _earlierPieces;
    Rect _area;
    Bitmap _bitmap;
};

} // namespace platform::classic
