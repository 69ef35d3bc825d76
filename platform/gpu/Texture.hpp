#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/core/Bytes.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/core/Result.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform::gpu {

class Surface;
class Texture;
struct PreparedBitmap;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    double scale = 1; ///< Texels per point.
    bool mipMaps = false;
};

/// A picture for the GPU, or a region of one, measured in points.
///
/// Textures need no display to exist. A region shares the texels of the texture it was cut from; they are freed with
/// the last handle, or earlier by `dispose`, after which everything that shows them draws nothing.
class Texture {
public:
    [[nodiscard]] static TexturePtr fromBitmap(Bitmap bitmap, TextureOptions options = {});
    [[nodiscard]] static TexturePtr fromPrepared(PreparedBitmap prepared, TextureOptions options);
    /// Reads raw DXT5 (see Atf.hpp); damaged data gives an error.
    [[nodiscard]] static Result<TexturePtr> fromAtf(ByteView data, TextureOptions options = {});
    /// One texel of a straight (not premultiplied) 0xAARRGGBB colour, stretched to a size.
    [[nodiscard]] static TexturePtr fromColour(std::uint32_t argb, double width = 1, double height = 1);

    /// The whole of a surface, at `scale` texels per point.
    Texture(const std::shared_ptr<Surface>& surface, double scale);
    /// A region: shows the texels `texels` of `surface` over `trim`, in a picture of `width` by `height` points.
    Texture(std::shared_ptr<Surface> surface, const Rect& texels, const Rect& trim, double width, double height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// The part `area` of this texture, in its points, as a texture of that size.
    [[nodiscard]] TexturePtr region(const Rect& area) const;
    /// The same, stretched over `trim` in an otherwise empty picture of `width` by `height` points.
    [[nodiscard]] TexturePtr region(const Rect& area, const Rect& trim, double width, double height) const;

    /// Frees the texels now. Does nothing on a region, which does not own them.
    void dispose();
    [[nodiscard]] bool isDisposed() const;

    [[nodiscard]] double width() const { return _width; }
    [[nodiscard]] double height() const { return _height; }

    /// The part of the picture that has texels, in points.
    [[nodiscard]] const Rect& trim() const { return _trim; }
    /// Where those texels lie on the surface.
    [[nodiscard]] const Rect& texels() const { return _texels; }
    /// A large part of `trim` that is wholly opaque, as fractions of it; empty when there is none. With `onHalfSize`,
    /// on the half-size copy of the surface, whose smoother edges may make it smaller.
    [[nodiscard]] const Rect& opaqueCore(bool onHalfSize = false) const;
    /// Where the texels lie on the half-size copy of the surface.
    [[nodiscard]] Rect halfSizeTexels() const;
    /// The one premultiplied colour that drawing this texture can show, if the surface knows of one: see `FlatAreas`.
    [[nodiscard]] std::optional<Pixel> flatColour() const;
    [[nodiscard]] Surface& surface() const { return *_surface; }

    /// The memory taken by the texels of all textures that are alive.
    [[nodiscard]] static std::size_t totalBytes();

private:
    std::shared_ptr<Surface> _surface;
    Rect _texels;
    Rect _trim;
    /// Each found when it is first asked for: most regions are never large.
    mutable std::optional<Rect> _opaqueCore;
    mutable std::optional<Rect> _halfSizeOpaqueCore;
    double _width;
    double _height;
    bool _isRegion = true;
};

} // namespace platform::gpu
