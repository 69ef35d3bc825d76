/*
 * Does the arithmetic on premultiplied pixels and the copying between bitmaps. cropped is a paste
 * into a fresh bitmap at a negated offset, so the clipping in paste serves both. halved averages
 * the stored pixels directly, which works because a fully transparent premultiplied pixel adds no
 * colour.
 */
#include "platform/core/Bitmap.hpp"

#include <algorithm>
#include <array>

namespace platform {
namespace {

/// The pixel with each colour channel multiplied by times / over, rounded.
std::uint32_t scaleColour(std::uint32_t argb, std::uint32_t times, std::uint32_t over) {
    std::uint32_t result = argb & 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        const std::uint32_t channel = (argb >> shift) & 0xFF;
        // Half of over is added to round to the nearest: channel 64 at alpha 128 gives (16320 +
        // 64) / 128 = 128. The cap matters when a channel exceeds its alpha, as the result would
        // otherwise spill into the next channel.
        result |= std::min((channel * times + over / 2) / over, 255U) << shift;
    }
    return result;
}

} // namespace

Pixel premultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    return alpha == 255 ? argb : scaleColour(argb, alpha, 255);
}

std::uint32_t unpremultiply(Pixel pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Alpha 0 must not reach scaleColour, which would divide by it.
    return alpha == 255 || alpha == 0 ? pixel : scaleColour(pixel, 255, alpha);
}

// _pixels is declared last, so it is sized from the clamped sides; a negative side gives an empty
// bitmap.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

void Bitmap::paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    // A source 5 wide pasted at x = -2 into a wider bitmap gives left 0 and count 3, read from
    // source column 2. Without overlap, count is zero or less and the loop does not run.
    const int count = std::min(x + source._width, _width) - left;
    const int bottom = std::min(y + source._height, _height);
    for (int row = std::max(y, 0); count > 0 && row < bottom; ++row) {
        std::copy_n(&source._pixels[source.index(left - x, row - y)], count, &at(left, row));
    }
}

Bitmap Bitmap::cropped(int x, int y, int width, int height) const {
    Bitmap result(width, height);
    result.paste(*this, -x, -y);
    return result;
}

Bitmap Bitmap::halved() const {
    Bitmap result((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < result._height; ++y) {
        const Pixel* above = &_pixels[index(0, 2 * y)];
        const Pixel* below = &_pixels[index(0, std::min(2 * y + 1, _height - 1))];
        for (int x = 0; x < result._width; ++x) {
            const int left = 2 * x;
            // At width 5 the last result column has left 4 and right 4.
            const int right = std::min(left + 1, _width - 1);
            const std::array four{above[left], above[right], below[left], below[right]};
            Pixel mean = 0;
            for (const unsigned shift : {0U, 8U, 16U, 24U}) {
                unsigned sum = 2; // rounds to the nearest
                for (const Pixel pixel : four) {
                    sum += (pixel >> shift) & 0xFFU;
                }
                mean |= static_cast<Pixel>(sum / 4) << shift;
            }
            result.at(x, y) = mean;
        }
    }
    return result;
}

} // namespace platform
