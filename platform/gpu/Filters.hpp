#pragma once

#include "platform/core/Geometry.hpp"

#include <array>
#include <cstdint>

namespace platform::gpu {

class DisplayObject;
class Painter;

/// Changes how a display object is drawn; see `DisplayObject::setFilter`. It holds nothing that needs disposing of.
class Filter {
public:
    virtual ~Filter() = default;

    /// Draws the object's content with the effect.
    virtual void paint(Painter& painter, DisplayObject& object, const Matrix& matrix, double alpha) const = 0;
};

/// Four rows (red, green, blue, alpha) of five: the weights of the straight r, g, b and a, then an offset, all with
/// 1 as full.
using ColourMatrix = std::array<float, 20>;
constexpr ColourMatrix UNCHANGED_COLOURS{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

/// Passes every pixel through a colour matrix. What is wholly transparent stays so.
class ColourMatrixFilter : public Filter {
public:
    explicit ColourMatrixFilter(const ColourMatrix& matrix = UNCHANGED_COLOURS) : _matrix(matrix) {}

    /// Adds to red, green and blue, on top of earlier calls: a total of 1 is white, -1 black.
    void adjustBrightness(double amount);
    void reset() { _matrix = UNCHANGED_COLOURS; }
    [[nodiscard]] const ColourMatrix& matrix() const { return _matrix; }

    void paint(Painter& painter, DisplayObject& object, const Matrix& matrix, double alpha) const override;

private:
    ColourMatrix _matrix;
};

/// A halo behind the object.
class GlowFilter : public Filter {
public:
    /// `strength` multiplies the halo's alpha, so a high one gives a firm rim. A `blur` of 1 reaches 8 units of the
    /// object's parent.
    explicit GlowFilter(std::uint32_t rgb, double strength = 1, double blur = 1)
        : _colour(rgb), _strength(strength), _blur(blur) {}

    void paint(Painter& painter, DisplayObject& object, const Matrix& matrix, double alpha) const override;

private:
    std::uint32_t _colour;
    double _strength;
    double _blur;
};

} // namespace platform::gpu
