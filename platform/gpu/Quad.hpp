#pragma once

#include "platform/core/Geometry.hpp"

#include <array>
#include <cstdint>

namespace platform::gpu {

/// The tint that leaves a picture as it is.
constexpr std::uint32_t WHITE = 0xFFFFFF;

/// What a quad's top-left, top-right, bottom-left and bottom-right corners show, as fractions of its texture.
using TexCoords = std::array<Point, 4>;
constexpr TexCoords WHOLE_TEXTURE{Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}};

/// How one textured quad looks.
struct QuadStyle {
    std::uint32_t colour = WHITE; ///< 0xRRGGBB, multiplied with the texture.
    double alpha = 1;
    TexCoords texCoords = WHOLE_TEXTURE;
};

} // namespace platform::gpu
