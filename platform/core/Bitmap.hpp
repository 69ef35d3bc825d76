#pragma once

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

/// From and to 0xAARRGGBB whose colour is independent of its alpha.
[[nodiscard]] Pixel premultiply(std::uint32_t argb);
[[nodiscard]] std::uint32_t unpremultiply(Pixel pixel);

/// A picture in memory: rows from the top, with no padding between them.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] bool isEmpty() const { return _pixels.empty(); }

    [[nodiscard]] std::span<Pixel> pixels() { return _pixels; }
    [[nodiscard]] std::span<const Pixel> pixels() const { return _pixels; }
    [[nodiscard]] Pixel& at(int x, int y) { return _pixels[index(x, y)]; }
    [[nodiscard]] Pixel at(int x, int y) const { return _pixels[index(x, y)]; }

    /// Replaces pixels with those of `source`, whose top left lands at (x, y). What falls outside is left out.
    void paste(const Bitmap& source, int x, int y);
    /// A copy of that area; transparent where it lies outside.
    [[nodiscard]] Bitmap cropped(int x, int y, int width, int height) const;
    /// Half as wide and high, rounded up, each pixel the mean of the two by two it stands for; at an odd edge the last
    /// row or column counts twice.
    [[nodiscard]] Bitmap halved() const;

    bool operator==(const Bitmap&) const = default;

private:
    [[nodiscard]] std::size_t index(int x, int y) const {
        assert(x >= 0 && x < _width && y >= 0 && y < _height);
        return static_cast<std::size_t>(y) * _width + x;
    }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace platform
