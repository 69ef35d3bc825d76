#pragma once

#include "platform/gpu/DisplayObject.hpp"
#include "platform/gpu/Quad.hpp"
#include "platform/gpu/Texture.hpp"

#include <vector>

namespace platform::gpu {

class Image;

/// Many pictures as one display object, copied in as they look at that moment. They may come from any textures.
/// Refilling a batch allocates nothing once it has held as many quads. It is hit anywhere within its bounds.
class QuadBatch : public DisplayObject {
public:
    struct Quad {
        TexturePtr texture;
        Matrix matrix;
        QuadStyle style;
    };

    void dispose() override;

    /// Empties the batch.
    void reset() { _quads.clear(); }

    /// Adds the image where its own position, scale and rotation put it.
    void addImage(const Image& image);
    /// Adds the image where `matrix` puts it instead; `alpha` multiplies its own.
    void addImage(const Image& image, const Matrix& matrix, double alpha = 1);
    /// A null texture adds nothing.
    void addQuad(const TexturePtr& texture, const Matrix& matrix, const QuadStyle& style = {});
    /// Adds the quads of another batch where that batch's own position, scale and rotation put them.
    void addQuadBatch(const QuadBatch& other);

    [[nodiscard]] std::size_t numQuads() const { return _quads.size(); }
    [[nodiscard]] const std::vector<Quad>& quads() const { return _quads; }

    [[nodiscard]] Rect boundsAfter(const Matrix& matrix) const override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    std::vector<Quad> _quads;
};

} // namespace platform::gpu
