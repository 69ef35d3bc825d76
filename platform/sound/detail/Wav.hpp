#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"
#include "platform/sound/detail/Pcm.hpp"

namespace platform::sound {

/// A file that is cut short gives the samples that it has.
[[nodiscard]] Result<Pcm> readWav(ByteView bytes);

[[nodiscard]] Bytes writeWav(const Pcm& pcm);

} // namespace platform::sound
