#pragma once

#include "tools/bake/atlas/Atlas.hpp"
#include "tools/bake/source/Element.hpp"

namespace bake {

/// Writes the description of a `<font>` and gives its texture.
[[nodiscard]] AtlasImage bakeFont(JobContext& context, const Element& font);

} // namespace bake
