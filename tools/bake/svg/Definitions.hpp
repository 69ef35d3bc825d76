#pragma once

#include "tools/bake/source/Element.hpp"

#include <map>
#include <string>

namespace bake {

/// SVG elements by id, so that a fragment can be given the gradients, clip paths and shapes that it refers to.
class Definitions {
public:
    /// Takes note of every element with an id in and below this one. A later one replaces an earlier of the same id.
    void learn(const Element& element);
    void learn(const std::string& id, std::string markup) { _markups[id] = std::move(markup); }

    /// The markup with a `<defs>` in front for whatever it refers to and does not hold itself.
    /// Raises an `ArtError` at `source` for an id that is known nowhere.
    [[nodiscard]] std::string complete(const std::string& markup, const Where& source) const;

private:
    std::map<std::string, std::string> _markups;
};

} // namespace bake
