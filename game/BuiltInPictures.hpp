#pragma once

#include "game/Prelude.hpp"
#include "platform/core/Bitmap.hpp"

#include <string_view>

namespace com::marrowjet::haf {

/// A picture that ships with the program, baked from art/clips/builtIn as "builtIn/NAME.png". Unlike an asset it is
/// there at once, from the first step of the start-up on. A missing one is empty.
[[nodiscard]] Bitmap builtInPicture(std::string_view name);

/// The same without a word of what went wrong, which is for the game's thread to say; any thread may read one.
[[nodiscard]] Result<Bitmap> readBuiltInPicture(std::string_view name);
/// What `builtInPicture` gives for what was read, saying what went wrong.
[[nodiscard]] Bitmap builtInPicture(std::string_view name, Result<Bitmap> read);

} // namespace com::marrowjet::haf
