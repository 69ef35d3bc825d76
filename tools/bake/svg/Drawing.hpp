#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/core/Geometry.hpp"
#include "tools/bake/jobs/ArtError.hpp"

#include <string>

namespace bake {

/// SVG elements, ready to be measured and drawn at any size.
///
/// Line joins and caps are round and the font is Dosis ExtraBold, unless the markup says otherwise.
class Drawing {
public:
    /// `markup` is what would stand inside an `<svg>` element; see `SvgLibrary::markup` for an element of a file.
    /// Whatever finds that it is not SVG raises an `ArtError` at `source`.
    Drawing(std::string markup, Where source);

    /// A rectangle that holds every stroke and fill, with room for blurs. It may be larger than what shows.
    [[nodiscard]] platform::Rect bounds() const;

    /// Draws `area`, in the drawing's units, so that it exactly fills a new bitmap of this size.
    [[nodiscard]] platform::Bitmap render(const platform::Rect& area, int width, int height) const;

    /// The SVG document that `render` draws, for a program that scales it itself.
    [[nodiscard]] std::string document(const platform::Rect& area, int width, int height) const;

private:
    std::string _markup;
    Where _source;
};

} // namespace bake
