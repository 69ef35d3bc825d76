#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/gpu/Filters.hpp"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace platform::gpu {

class DrawList;
class Surface;

using Tint = std::array<std::uint8_t, 4>;
constexpr Tint NO_TINT{255, 255, 255, 255};

/// A position in pixels of the target, a place on the surface as fractions of it, and a premultiplied tint.
struct Vertex {
    float x, y;
    float u, v;
    Tint rgba;

    bool operator==(const Vertex&) const = default;
};

/// How the quads of one draw call are tinted.
struct Tinting {
    bool varies = false;   ///< From quad to quad.
    Tint shared = NO_TINT; ///< Unless it varies, the tint of every quad.

    /// Takes in one more quad.
    void add(const Tint& tint, bool isFirst) {
        varies = !isFirst && (varies || tint != shared);
        shared = isFirst ? tint : shared;
    }
    [[nodiscard]] bool isNone() const { return !varies && shared == NO_TINT; }
};

/// Of a quad, in the order of `TexCoords`.
using Corners = std::array<Vertex, 4>;

enum class Blend { Replace, Over, Add };

/// All that the quads of one draw call have in common.
struct Material {
    /// Null for a flat colour, which the tint gives.
    Surface* surface = nullptr;
    Blend blend = Blend::Over;
    const ColourMatrix* colours = nullptr;
    /// A surface of the same size whose alpha multiplies each texel.
    Surface* mask = nullptr;
    /// Unless zero, the tint is drawn with the surface's alpha, blurred along this step and multiplied by `strength`.
    Point blurStep;
    double strength = 1;

    [[nodiscard]] bool isFlat() const { return surface == nullptr; }
    bool operator==(const Material&) const = default;
};

/// A framebuffer to draw into.
struct Target {
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
    bool bottomUp = false; ///< A window's first row is its lowest; a surface's is its highest.

    [[nodiscard]] Rect area() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
};

/// The shaders, buffers and scratch surfaces of the GL context. Each call sets all the GL state that it needs.
class Device {
public:
    static constexpr std::size_t MAX_QUADS = 4096;

    /// The device that exists, or else a new one on the context that is current.
    [[nodiscard]] static std::shared_ptr<Device> open();
    /// Null while nobody holds one.
    [[nodiscard]] static std::shared_ptr<Device> current();

    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    [[nodiscard]] bool hasBgra() const { return _hasBgra; }
    [[nodiscard]] bool hasDxt5() const { return _hasDxt5; }
    [[nodiscard]] bool isSoftware() const { return _isSoftware; }
    [[nodiscard]] int maxTextureSize() const { return _maxTextureSize; }

    /// `clip` is in whole pixels.
    void clear(const Target& target, const Rect& clip, Pixel colour);
    /// Four vertices a quad, in the order of `TexCoords`. Unless `tinting` varies, the vertices' tints are not read.
    void draw(const Target& target, const Rect& clip, const Material& material, std::span<const Vertex> vertices,
              const Tinting& tinting);
    /// Has GL start on what it has been given, without waiting for it.
    void sendOff();

    /// Where quads gather before they are drawn; it lives here so that no frame allocates it.
    [[nodiscard]] DrawList& drawList() { return *_drawList; }
    /// Where the quads gather that are drawn into pictures before the target's own.
    [[nodiscard]] DrawList& pictureList() { return *_pictureList; }
    /// Counts the frames of the display, for what is decided once a frame.
    void beginFrame() { ++_frame; }
    [[nodiscard]] std::uint64_t frame() const { return _frame; }

    /// Scratch surfaces, all of one size, at least that asked for. The last taken is the first given back.
    [[nodiscard]] Surface& takeScratch(int width, int height);
    void returnScratch() { --_scratchInUse; }
    [[nodiscard]] std::size_t scratchBytes() const;

private:
    struct Program;

    const Program& program(unsigned features);
    void useMaterial(const Target& target, const Material& material, const Tinting& tinting);

    bool _hasBgra;
    bool _hasDxt5;
    bool _isSoftware;
    int _maxTextureSize = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::vector<Program> _programs;
    std::unique_ptr<DrawList> _drawList;
    std::unique_ptr<DrawList> _pictureList;
    std::vector<std::unique_ptr<Surface>> _scratch;
    std::size_t _scratchInUse = 0;
    std::uint64_t _frame = 0;
};

} // namespace platform::gpu
