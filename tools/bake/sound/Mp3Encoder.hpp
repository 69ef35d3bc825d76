#pragma once

#include "platform/core/Bytes.hpp"
#include "tools/bake/sound/Samples.hpp"

namespace bake {

/// One or two channels as an MP3 file that says how much padding it has, so that it decodes to the same length.
[[nodiscard]] platform::Bytes encodeMp3(const Samples& samples, int channels);

/// The same for a sound whose end leads into its start: the codec leaves no mark at that seam.
[[nodiscard]] platform::Bytes encodeMp3Loop(const Samples& samples, int channels);

} // namespace bake
