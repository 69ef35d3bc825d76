#pragma once

#include <SDL.h>

#include <optional>

namespace platform::host {

/// Our code for one of SDL's keys; none for a key that we have no name for.
[[nodiscard]] std::optional<unsigned> keyCodeFromSdl(SDL_Keycode key);

} // namespace platform::host
