#pragma once

#include "tools/bake/sound/Samples.hpp"

#include <string>

namespace bake {

/// A tune in ABC notation as a seamless stereo loop, at the RMS level that its `%%level` line asks for.
/// Every complaint of abc2midi, a bar of the wrong length too, raises an `ArtError` in `file`.
[[nodiscard]] Samples renderTune(const std::string& abc, const std::string& file);

} // namespace bake
