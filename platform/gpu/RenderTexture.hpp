#pragma once

#include "platform/gpu/Texture.hpp"

namespace platform::gpu {

class DisplayObject;

/// A texture to draw into, transparent at first, one texel to the point. Drawing needs a `Display` to exist.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    /// Fills it with a straight 0xAARRGGBB colour.
    void clear(std::uint32_t argb = 0);

    /// Draws the object over what is there, placed by `matrix` instead of its own transformation. Its own
    /// visibility and alpha are ignored; its children's count.
    void draw(DisplayObject& object, const Matrix& matrix, double alpha = 1);

    /// Reads the texels back. This waits for the GPU: not for every frame.
    [[nodiscard]] Bitmap toBitmap() const;
};

} // namespace platform::gpu
