#pragma once

/// The synthesised layers of an effect, as docs/sound.md describes them. `pitch` multiplies every frequency.

#include "tools/bake/sound/Samples.hpp"
#include "tools/bake/source/Element.hpp"

#include <random>

namespace bake {

/// Something struck: the ringing modes of a material under the burst of the strike.
[[nodiscard]] Samples renderKnock(const Element& layer, double pitch, std::mt19937& random);

/// Noise through a swept filter, smooth or in grains.
[[nodiscard]] Samples renderNoise(const Element& layer, double pitch, std::mt19937& random);

/// A gliding pitch: a hum, or with formants a throat.
[[nodiscard]] Samples renderTone(const Element& layer, double pitch, std::mt19937& random);

} // namespace bake
