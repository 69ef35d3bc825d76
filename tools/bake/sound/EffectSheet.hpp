#pragma once

#include "tools/bake/sound/Samples.hpp"
#include "tools/bake/source/Element.hpp"

#include <memory>
#include <random>

namespace bake {

class Orchestra;

[[nodiscard]] bool isLoop(const Element& effect);

/// One file of art/sound: effects, and the patches that they share. docs/sound.md describes the format.
class EffectSheet {
public:
    explicit EffectSheet(Element root);
    ~EffectSheet();

    [[nodiscard]] std::vector<const Element*> effects() const;

    /// The finished effect in mono, at its length and level. Raises an `ArtError` for a mistake in it.
    [[nodiscard]] Samples render(const Element& effect);

private:
    [[nodiscard]] Samples mixLayers(const Element& parent, double pitch, int depth);
    [[nodiscard]] Samples renderLayer(const Element& layer, double pitch, int depth);
    [[nodiscard]] const Element& patchOf(const Element& use) const;

    Element _root;
    std::mt19937 _random;
    /// Made by the first layer that needs it.
    std::unique_ptr<Orchestra> _orchestra;
};

} // namespace bake
