/*
 * Holds pixels in `_waiting` until there is a device, then moves them into a GL texture and lets
 * the copy in memory go. The constructors that take an image for immediate use upload at once if
 * they can; otherwise the first `bind` does. A `_texture` of 0 means not uploaded yet, and the
 * weak `_device` tells whether the GL names still mean anything. Changes of size in memory go
 * through `setBytes`, which keeps the total over all surfaces, and changes of texels through
 * `touch`.
 */
#include "platform/gpu/Surface.hpp"

#include <GLES3/gl3.h>
// After gl3.h, whose types it uses.
#include <GLES2/gl2ext.h>

#include <algorithm>

namespace platform::gpu {
namespace {

/// Between a `Pixel`, whose bytes are B, G, R, A, and the R, G, B, A that every GL knows.
Pixel swapRedAndBlue(Pixel pixel) {
    // Alpha and green stay put: 0xFF102030 becomes 0xFF302010. Doing it twice gives the pixel
    // back, so it serves both writing and reading.
    return (pixel & 0xFF00FF00) | ((pixel >> 16) & 0xFF) | ((pixel & 0xFF) << 16);
}

} // namespace

Surface::Surface(Bitmap bitmap, OpacityMap opacity, FlatAreas flats, bool mipMaps)
    : _width(bitmap.width()),
      _height(bitmap.height()),
      _mipMaps(mipMaps),
      _isBlank(std::ranges::all_of(bitmap.pixels(), [](Pixel pixel) { return pixel == 0; })),
      // Smaller levels mix in texels from far away, so nothing is known of their opacity.
      _opacity(mipMaps ? OpacityMap() : std::move(opacity)),
      _flats(mipMaps ? FlatAreas() : std::move(flats)) {
    const std::size_t bytes = bitmap.pixels().size_bytes();
    // Each smaller level has a quarter of the texels of the one before, which adds up to a third
    // more: 262144 bytes become 349525. The size is taken before the bitmap is moved away.
    setBytes(mipMaps ? bytes * 4 / 3 : bytes);
    _waiting = std::move(bitmap);
    uploadIfPossible();
}

Surface::Surface(Bitmap bitmap, OpacityMap opacity, WhenDrawn)
    : _width(bitmap.width()),
      _height(bitmap.height()),
      _isBlank(std::ranges::all_of(bitmap.pixels(), [](Pixel pixel) { return pixel == 0; })),
      _countsOnceUploaded(true),
      _opacity(std::move(opacity)) {
    _waiting = std::move(bitmap);
}

Surface::Surface(AtfImage image) : _width(image.width), _height(image.height) {
    setBytes(image.blocks.size());
    _waiting = std::move(image);
    uploadIfPossible();
}

// Nothing waits here, so `upload` fills it with an empty bitmap. `_isBlank` stays false, since
// what is drawn into it later must show.
Surface::Surface(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {
    setBytes(sizeof(Pixel) * _width * _height);
}

void Surface::dispose() {
    _halfSize.reset();
    // GL names die with their device, and in a later one the same numbers may belong to other
    // objects. A second call finds no device and deletes nothing.
    if (!_device.expired()) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &_texture);
    }
    _device.reset();
    _waiting = {};
    _opacity = {};
    _flats = {};
    _isDisposed = true;
    setBytes(0);
}

bool Surface::isDrawable() const {
    // A surface not uploaded yet is not lost: its pixels still wait in memory.
    const bool isLost = _texture != 0 && _device.expired();
    return !_isDisposed && !_isBlank && !isLost;
}

void Surface::bind() {
    if (_texture == 0) {
        upload();
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
}

Target Surface::target() {
    touch(); // It is drawn into.
    return {framebuffer(), _width, _height};
}

// Made on first use, after `bind` has ensured that there is a texture to attach. Only that first
// call leaves the framebuffer bound, so a caller binds the result itself.
unsigned Surface::framebuffer() {
    if (_framebuffer == 0) {
        bind();
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    return _framebuffer;
}

void Surface::write(const Rect& area, std::span<const Pixel> pixels) {
    // Both describe the old texels. `upload` goes through `writeTexels` instead, which keeps them.
    _flats = {};
    _halfSize.reset();
    writeTexels(area, pixels);
}

void Surface::writeTexels(const Rect& area, std::span<const Pixel> pixels) {
    touch();
    // Must come before `_isBgra` is read, since a first upload settles it. When `allocate` calls
    // this, `_texture` is already set, so no second upload starts.
    bind();
    std::vector<Pixel> swapped;
    if (!_isBgra) {
        swapped.resize(pixels.size());
        std::ranges::transform(pixels, swapped.begin(), swapRedAndBlue);
        pixels = swapped;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(area.x), static_cast<GLint>(area.y),
                    static_cast<GLsizei>(area.width), static_cast<GLsizei>(area.height),
                    _isBgra ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

Bitmap Surface::read() {
    Bitmap bitmap(_width, _height);
    // Reads in R, G, B, A, which GL ES supports for such a framebuffer whatever order the texture
    // was uploaded in, and swaps afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer()); // Reading changes nothing.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    std::ranges::transform(bitmap.pixels(), bitmap.pixels().begin(), swapRedAndBlue);
    return bitmap;
}

void Surface::setHalfSize(Bitmap bitmap, OpacityMap opacity) {
    if (_mipMaps || bitmap.isEmpty()) {
        _halfSize.reset();
        return;
    }
    _halfSize.reset(new Surface(std::move(bitmap), std::move(opacity), WhenDrawn{}));
}

bool Surface::readsHalfSize(std::uint64_t frame, Wish wish) {
    // The first quad of a new frame settles the answer for that whole frame from the wishes
    // gathered before. If the quads of one frame say HalfSize and NoSay, the next reads the copy;
    // a single Whole in that one turns the following frame back.
    if (frame != _wishesFrame) {
        _readsHalfSize = _halfSize != nullptr && _anyWishesHalfSize && !_anyWishesWhole;
        _anyWishesHalfSize = false;
        _anyWishesWhole = false;
        _wishesFrame = frame;
    }
    _anyWishesHalfSize = _anyWishesHalfSize || wish == Wish::HalfSize;
    _anyWishesWhole = _anyWishesWhole || wish == Wish::Whole;
    return _readsHalfSize && _halfSize->isDrawable();
}

void Surface::uploadIfPossible() {
    if (Device::current() && !_isBlank) {
        upload();
    }
}

void Surface::upload() {
    // There must be a current device, as it is dereferenced below.
    const auto device = Device::current();
    _device = device;
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _mipMaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    if (const auto* bitmap = std::get_if<Bitmap>(&_waiting)) {
        allocate(*device, bitmap->pixels());
        if (_countsOnceUploaded) {
            setBytes(bitmap->pixels().size_bytes());
        }
    } else if (const auto* image = std::get_if<AtfImage>(&_waiting); image == nullptr) {
        allocate(*device, Bitmap(_width, _height).pixels());
    } else if (device->hasDxt5()) {
        _hasStraightAlpha = true;
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, _width, _height, 0,
                               static_cast<GLsizei>(image->blocks.size()), image->blocks.data());
    } else {
        allocate(*device, decodeDxt5(*image).pixels());
        // Without DXT5 the texture takes four bytes a texel instead of one, so the count made in
        // the constructor is replaced.
        setBytes(sizeof(Pixel) * _width * _height);
    }
    // The pixels are now only in the texture, so they cannot be uploaded again if the device ends.
    _waiting = {};
}

void Surface::allocate(const Device& device, std::span<const Pixel> pixels) {
    // BGRA needs no conversion, and software GL draws from it twice as fast. Not every driver mip-maps it.
    _isBgra = device.hasBgra() && !_mipMaps;
    const GLenum format = _isBgra ? GL_BGRA_EXT : GL_RGBA;
    // Sets aside the storage only; the pixels follow through `writeTexels`, which swaps them where
    // needed. The smaller levels are made last, from the filled one.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), _width, _height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    writeTexels({0, 0, static_cast<double>(_width), static_cast<double>(_height)}, pixels);
    if (_mipMaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Surface::setBytes(std::size_t bytes) {
    // `_totalBytes` already includes `_bytes`, so taking that off first cannot wrap below zero.
    _totalBytes = _totalBytes - _bytes + bytes;
    _bytes = bytes;
}

} // namespace platform::gpu
