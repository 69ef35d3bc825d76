/*
 * Builds textures as a shared surface plus two rectangles, one in the surface's texels and one in
 * points, and cuts regions by mapping the second onto the first. The factories load a surface and
 * wrap the whole of it; a region holds another pointer to that same surface, so disposing of the
 * whole texture empties its regions too. Opaque cores are worked out on first request and then
 * kept in the texture.
 */
#include "platform/gpu/Texture.hpp"

#include "platform/gpu/PreparedBitmap.hpp"
#include "platform/gpu/Surface.hpp"

namespace platform::gpu {
namespace {

Rect allOf(const Surface& surface, double scale = 1) {
    return {0, 0, surface.width() / scale, surface.height() / scale};
}

/// `part` in fractions of `whole`, with the edges that they share exactly 0 or 1.
Rect fractionsOf(const Rect& part, const Rect& whole) {
    if (part.isEmpty()) {
        return {};
    }
    // Right and bottom edges are measured back from 1, so a shared edge gives a difference of zero
    // and comes out as exactly 1. For a whole from 10 to 40, a part from 16 to 34 gives 0.2 and
    // 0.8.
    return Rect::fromEdges((part.x - whole.x) / whole.width, (part.y - whole.y) / whole.height,
                           1 - (whole.right() - part.right()) / whole.width,
                           1 - (whole.bottom() - part.bottom()) / whole.height);
}

TexturePtr wholeOf(Bitmap bitmap, OpacityMap opacity, FlatAreas flats, TextureOptions options) {
    const auto surface =
        std::make_shared<Surface>(std::move(bitmap), std::move(opacity), std::move(flats), options.mipMaps);
    return std::make_shared<Texture>(surface, options.scale);
}

} // namespace

TexturePtr Texture::fromBitmap(Bitmap bitmap, TextureOptions options) {
    // Both analyses read the bitmap, so they must be done before it is moved into the surface.
    OpacityMap opacity(bitmap);
    FlatAreas flats(bitmap, {});
    return wholeOf(std::move(bitmap), std::move(opacity), std::move(flats), options);
}

TexturePtr Texture::fromPrepared(PreparedBitmap prepared, TextureOptions options) {
    prepared.room = {};
    TexturePtr whole =
        wholeOf(std::move(prepared.bitmap), std::move(prepared.opacity), std::move(prepared.flats), options);
    whole->surface().setHalfSize(std::move(prepared.halfSize), std::move(prepared.halfSizeOpacity));
    return whole;
}

Result<TexturePtr> Texture::fromAtf(ByteView data, TextureOptions options) {
    auto image = readAtf(data);
    if (!image) {
        return image.error();
    }
    if (options.mipMaps) {
        return fromBitmap(decodeDxt5(*image), options); // A driver cannot make smaller levels of compressed texels.
    }
    return std::make_shared<Texture>(std::make_shared<Surface>(*std::move(image)), options.scale);
}

TexturePtr Texture::fromColour(std::uint32_t argb, double width, double height) {
    auto texel = fromBitmap(Bitmap(1, 1, premultiply(argb)));
    // The texel rectangle stays 1 by 1 while the size in points grows, so regions still map
    // correctly: at 20 by 10 points, the area (5, 0, 10, 10) becomes the texels (0.25, 0, 0.5, 1).
    texel->_trim = {0, 0, width, height};
    texel->_width = width;
    texel->_height = height;
    return texel;
}

Texture::Texture(const std::shared_ptr<Surface>& surface, double scale)
    : Texture(surface, allOf(*surface), allOf(*surface, scale), surface->width() / scale, surface->height() / scale) {
    // Regions keep the default of true; clearing it here lets `dispose` free the surface.
    _isRegion = false;
}

Texture::Texture(std::shared_ptr<Surface> surface, const Rect& texels, const Rect& trim, double width, double height)
    : _surface(std::move(surface)), _texels(texels), _trim(trim), _width(width), _height(height) {}

TexturePtr Texture::region(const Rect& area) const {
    return region(area, {0, 0, area.width, area.height}, area.width, area.height);
}

TexturePtr Texture::region(const Rect& area, const Rect& trim, double width, double height) const {
    // Moves the trim to the origin, scales points to texels, then moves to where this texture's
    // texels begin, so a region of a region works too. With 200 by 100 texels shown over 100 by 50
    // points, the area (10, 5, 20, 10) becomes (20, 10, 40, 20).
    const Matrix toTexels = Matrix::translation(-_trim.x, -_trim.y)
                                .then(Matrix::scaling(_texels.width / _trim.width, _texels.height / _trim.height))
                                .then(Matrix::translation(_texels.x, _texels.y));
    return std::make_shared<Texture>(_surface, toTexels.apply(area), trim, width, height);
}

void Texture::dispose() {
    if (!_isRegion) {
        _surface->dispose();
    }
}

bool Texture::isDisposed() const {
    return _surface->isDisposed();
}

const Rect& Texture::opaqueCore(bool onHalfSize) const {
    std::optional<Rect>& core = onHalfSize ? _halfSizeOpaqueCore : _opaqueCore;
    if (!core) {
        const Surface* surface = onHalfSize ? _surface->halfSize() : _surface.get();
        const Rect texels = onHalfSize ? halfSizeTexels() : _texels;
        // Without a half-size copy the empty answer is kept as well, so the copy must be set
        // before the first request, as `fromPrepared` does.
        core = surface ? fractionsOf(surface->opacity().opaqueCore(texels), texels) : Rect{};
    }
    return *core;
}

Rect Texture::halfSizeTexels() const {
    return {_texels.x / 2, _texels.y / 2, _texels.width / 2, _texels.height / 2};
}

std::optional<Pixel> Texture::flatColour() const {
    return _surface->flats().colourWithin(_texels);
}

std::size_t Texture::totalBytes() {
    const auto device = Device::current();
    return Surface::totalBytes() - (device ? device->scratchBytes() : 0);
}

} // namespace platform::gpu
