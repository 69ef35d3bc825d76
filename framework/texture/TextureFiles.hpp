#pragma once

#include "framework/Prelude.hpp"
#include "platform/gpu/Texture.hpp"

namespace com::pellbrook::texture {

/// Raises "Couldn't load texture" with the file's name and the reason.
[[noreturn]] void raiseUnreadable(const std::string& filename, const std::string& reason);

/// Raises that error when there is no such asset.
[[nodiscard]] Bytes readTextureFile(const std::string& filename);

/// The manager's settings, applied to a texture of that scale.
[[nodiscard]] gpu::TextureOptions textureOptions(double scale);

} // namespace com::pellbrook::texture
