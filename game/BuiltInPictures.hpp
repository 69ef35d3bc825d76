#pragma once

#include "game/Prelude.hpp"
#include "platform/core/Bitmap.hpp"

#include <string_view>

namespace com::marrowjet::haf {

/// A picture that ships with the program, baked from art/clips/builtIn as "builtIn/NAME.png". Unlike an asset it is
/// there at once, from the first step of the start-up on. A missing one is empty.
[[nodiscard]] Bitmap builtInPicture(std::string_view name);

} // namespace com::marrowjet::haf
