#pragma once

#include "platform/gpu/Atf.hpp"
#include "platform/gpu/Device.hpp"
#include "platform/gpu/FlatAreas.hpp"
#include "platform/gpu/OpacityMap.hpp"

#include <atomic>
#include <memory>
#include <variant>

namespace platform::gpu {

/// The texels behind textures. They wait in memory until there is a device, and are lost when that device ends.
class Surface {
public:
    Surface(Bitmap bitmap, OpacityMap opacity, FlatAreas flats, bool mipMaps);
    explicit Surface(AtfImage image);
    /// A transparent one, to draw into.
    Surface(int width, int height);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    /// One that is disposed already touches nothing of the device's, and may go on any thread.
    ~Surface() {
        if (!_isDisposed) {
            dispose();
        }
    }

    void dispose();
    [[nodiscard]] bool isDisposed() const { return _isDisposed; }
    /// False when drawing it could show nothing.
    [[nodiscard]] bool isDrawable() const;

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] const OpacityMap& opacity() const { return _opacity; }
    /// Knows of none once anything is written.
    [[nodiscard]] const FlatAreas& flats() const { return _flats; }
    [[nodiscard]] bool hasStraightAlpha() const { return _hasStraightAlpha; }
    [[nodiscard]] std::size_t bytes() const { return _bytes; }
    /// Changes whenever the texels may have: no two surfaces, nor two states of one, share it.
    [[nodiscard]] std::uint64_t texels() const { return _texels; }
    [[nodiscard]] static std::size_t totalBytes() { return _totalBytes; }

    // These need a device.

    /// Makes it the texture of the active unit.
    void bind();
    /// To draw into it.
    [[nodiscard]] Target target();
    /// Replaces an area, in whole texels, with rows of pixels.
    void write(const Rect& area, std::span<const Pixel> pixels);
    [[nodiscard]] Bitmap read();

    /// A copy at half the size, texel x of it standing for texels 2x and 2x + 1 of this one, or null. A quad that would
    /// read many texels to a pixel reads a quarter as many from it, as from a smaller level of a mip-map, but on the
    /// driver's fast path. It is uploaded when first drawn, and its bytes count from then on.
    [[nodiscard]] Surface* halfSize() const { return _halfSize.get(); }
    /// Made from `Bitmap::halved`; not for a surface with mip-maps, nor after anything has been written.
    void setHalfSize(Bitmap bitmap, OpacityMap opacity);
    /// What a quad says about reading the half-size copy.
    enum class Wish { Whole, HalfSize, NoSay };
    /// Whether the quads of this frame read the half-size copy, all of them, so that they stay together in draw calls:
    /// they do if, in the last frame that drew this surface, a quad wished to and none wished otherwise, so that none
    /// is magnified much. Takes in one quad's wish for the next frame.
    [[nodiscard]] bool readsHalfSize(std::uint64_t frame, Wish wish);

private:
    struct WhenDrawn {};
    Surface(Bitmap bitmap, OpacityMap opacity, WhenDrawn);

    [[nodiscard]] unsigned framebuffer();
    void uploadIfPossible();
    void upload();
    void allocate(const Device& device, std::span<const Pixel> pixels);
    void writeTexels(const Rect& area, std::span<const Pixel> pixels);
    void setBytes(std::size_t bytes);
    void touch() { _texels = ++_lastTexels; }

    int _width;
    int _height;
    bool _mipMaps = false;
    bool _isBlank = false;
    bool _isBgra = false;
    bool _hasStraightAlpha = false;
    bool _isDisposed = false;
    bool _countsOnceUploaded = false;
    OpacityMap _opacity;
    FlatAreas _flats;
    std::variant<std::monostate, Bitmap, AtfImage> _waiting;
    std::weak_ptr<Device> _device;
    unsigned _texture = 0;
    unsigned _framebuffer = 0;
    std::size_t _bytes = 0;
    std::unique_ptr<Surface> _halfSize;
    bool _readsHalfSize = false;
    std::uint64_t _wishesFrame = 0;
    /// Of the quads of that frame.
    bool _anyWishesHalfSize = false;
    bool _anyWishesWhole = false;

    std::uint64_t _texels = ++_lastTexels;

    static inline std::size_t _totalBytes = 0;
    static inline std::atomic<std::uint64_t> _lastTexels = 0;
};

} // namespace platform::gpu
