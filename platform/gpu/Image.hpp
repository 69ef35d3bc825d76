#pragma once

#include "platform/gpu/DisplayObject.hpp"
#include "platform/gpu/Quad.hpp"
#include "platform/gpu/Texture.hpp"

namespace platform::gpu {

/// One texture, its top-left corner on the origin. With a null texture it has no size and draws nothing.
class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture) : _texture(std::move(texture)) {}

    [[nodiscard]] const TexturePtr& texture() const { return _texture; }
    /// The image takes the size of the new texture.
    void setTexture(TexturePtr texture) { _texture = std::move(texture); }

    /// The tint, 0xRRGGBB: white changes nothing, black gives a silhouette.
    [[nodiscard]] std::uint32_t colour() const { return _colour; }
    void setColour(std::uint32_t rgb) { _colour = rgb; }

    /// Corners 0 to 3 are top left, top right, bottom left and bottom right.
    void setTexCoords(std::size_t corner, Point fraction) { _texCoords.at(corner) = fraction; }
    [[nodiscard]] const TexCoords& texCoords() const { return _texCoords; }

    [[nodiscard]] Rect boundsAfter(const Matrix& matrix) const override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    TexturePtr _texture;
    std::uint32_t _colour = WHITE;
    TexCoords _texCoords = WHOLE_TEXTURE;
};

} // namespace platform::gpu
