#pragma once

#include "tools/bake/source/Element.hpp"

namespace bake {

/// The drawing of one glyph, or of its outline, and where it stands.
struct Glyph {
    std::string markup;
    platform::Matrix matrix;
};

/// Sets a `<text>`: all the outlines, then all the letters. A text that has to shrink keeps its drawings and scales
/// them, so that it shares their images with its neighbours.
[[nodiscard]] std::vector<Glyph> setText(const Element& text);

} // namespace bake
