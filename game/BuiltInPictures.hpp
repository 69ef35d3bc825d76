#pragma once

#include "game/Prelude.hpp"
#include "platform/core/Bitmap.hpp"
#include "platform/gpu/PreparedBitmap.hpp"

#include <string_view>

namespace com::marrowjet::haf {

/// A picture that ships with the program, baked from art/clips/builtIn as "builtIn/NAME.png". Unlike an asset it is
/// there at once, from the first step of the start-up on. A missing one is empty.
[[nodiscard]] Bitmap builtInPicture(std::string_view name);

/// The same without a word of what went wrong, which is for the game's thread to say; any thread may read one.
[[nodiscard]] Result<Bitmap> readBuiltInPicture(std::string_view name);
/// What `builtInPicture` gives for what was read, saying what went wrong.
[[nodiscard]] Bitmap builtInPicture(std::string_view name, Result<Bitmap> read);

/// Built-in pictures decoded, and readied for a texture, on workers before they are wanted, so that showing a large
/// one costs the game's thread the upload alone. Each picture read serves one later `preparedBuiltInPicture`, and is
/// then read again; those not taken go with their owner.
class BuiltInPicturesAhead {
public:
    BuiltInPicturesAhead() = default;
    BuiltInPicturesAhead(const BuiltInPicturesAhead&) = delete;
    BuiltInPicturesAhead& operator=(const BuiltInPicturesAhead&) = delete;
    ~BuiltInPicturesAhead();

    /// Keeping one that is kept already changes nothing.
    void keep(std::string_view name);

private:
    Lifetime _lifetime;
};

/// The picture that was read ahead, or else read now; empty when it cannot be read, as `builtInPicture`.
[[nodiscard]] gpu::PreparedBitmap preparedBuiltInPicture(std::string_view name);

} // namespace com::marrowjet::haf
