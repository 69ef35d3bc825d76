/*
 * Recolours, blurs and combines finished bitmaps whose pixels are premultiplied, with alpha in the
 * top byte. A filter first blurs a copy; for a glow that copy is reduced to its alpha, tinted, and
 * the untouched original is laid over it. Bitmaps keep their size throughout, so the caller must
 * leave room around the object for the blur to spread.
 */
#include "platform/classic/PixelEffects.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::classic {
namespace {

constexpr std::array CHANNEL_SHIFTS{24, 16, 8, 0};
constexpr int ALPHA_SHIFT = 24;

constexpr std::uint32_t channel(std::uint32_t colour, int shift) {
    return (colour >> shift) & 0xFF;
}

// Clamped before rounding, so that a value out of range cannot spill into the neighbouring channel
// when it is shifted into place.
std::uint32_t toByte(double value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

/// Every channel times factor / 255, rounded; two channels share each multiplication.
constexpr Pixel scaled(Pixel pixel, std::uint32_t factor) {
    constexpr std::uint32_t PAIR = 0x00FF00FF;
    const auto scalePair = [factor](std::uint32_t pair) {
        // Each channel has 16 bits to itself, and 255 * 255 + 128 still fits. Adding the high byte
        // before the shift turns a division by 256 into a rounded one by 255: 200 * 128 + 128 =
        // 25728, plus 100 is 25828, and its high byte is 100.
        const std::uint32_t product = pair * factor + 0x00800080;
        return ((product + ((product >> 8) & PAIR)) >> 8) & PAIR;
    };
    return scalePair(pixel & PAIR) | scalePair((pixel >> 8) & PAIR) << 8;
}

constexpr Pixel over(Pixel top, Pixel bottom) {
    // Premultiplied channels can simply be added: a top alpha of 128 leaves 127 / 255 of an opaque
    // bottom, and the alphas sum to 255.
    return top + scaled(bottom, 255 - channel(top, ALPHA_SHIFT));
}

Pixel transformed(Pixel pixel, const ColourTransform& by) {
    // Multipliers and offsets apply to the plain colour, so the alpha is divided out first and
    // multiplied in again afterwards.
    const std::uint32_t colour = unpremultiply(pixel);
    const auto changed = [colour](int shift, double multiplier, double offset) {
        return toByte(channel(colour, shift) * multiplier + offset) << shift;
    };
    return premultiply(changed(24, by.alphaMultiplier, by.alphaOffset) | changed(16, by.redMultiplier, by.redOffset) |
                       changed(8, by.greenMultiplier, by.greenOffset) | changed(0, by.blueMultiplier, by.blueOffset));
}

/// Averages each row over a sliding window and returns the rows as columns, so that two calls blur both ways.
Bitmap blurRowsIntoColumns(const Bitmap& source, int radius) {
    Bitmap result(source.height(), source.width());
    const std::uint32_t window = 2 * radius + 1;
    for (int y = 0; y < source.height(); ++y) {
        const auto pixelAt = [&](int x) { return x >= 0 && x < source.width() ? source.at(x, y) : 0; };
        std::array<std::uint32_t, CHANNEL_SHIFTS.size()> sums{};
        // Starts left of the row to fill the window: at x = 0 the sums already hold pixels 0 to
        // radius. Pixels outside count as transparent, so edges fade out.
        for (int x = -radius; x < source.width(); ++x) {
            const Pixel entering = pixelAt(x + radius);
            const Pixel leaving = pixelAt(x - radius - 1);
            Pixel mean = 0;
            for (std::size_t index = 0; index < sums.size(); ++index) {
                const int shift = CHANNEL_SHIFTS[index];
                // The difference may wrap below zero, but the unsigned sum comes out right again.
                sums[index] += channel(entering, shift) - channel(leaving, shift);
                mean |= (sums[index] + window / 2) / window << shift;
            }
            if (x >= 0) {
                result.at(y, x) = mean;
            }
        }
    }
    return result;
}

Bitmap blurred(Bitmap bitmap, const Filter& filter, Point pixelsPerUnit) {
    const int passes = std::max(1, filter.quality);
    // Half the smear, in pixels. A blur of 8 reaches 4, which three passes split into radii of 1,
    // 1 and 2.
    const auto reach = [](double blur) { return static_cast<int>(std::lround(std::max(0.0, blur) / 2)); };
    for (int pass = 0; pass < passes; ++pass) {
        // The radii of all passes add up to the reach.
        const int radiusX = (reach(filter.blurX * pixelsPerUnit.x) + pass) / passes;
        const int radiusY = (reach(filter.blurY * pixelsPerUnit.y) + pass) / passes;
        // The inner call blurs along x and swaps the axes; the outer one blurs along y and swaps
        // them back.
        bitmap = blurRowsIntoColumns(blurRowsIntoColumns(bitmap, radiusX), radiusY);
    }
    return bitmap;
}

} // namespace

void applyColourTransform(Bitmap& bitmap, const ColourTransform& transform) {
    if (transform.isIdentity()) {
        return;
    }
    const bool onlyFades = transform.isOpacity();
    const std::uint32_t opacity = toByte(transform.alphaMultiplier * 255);
    for (Pixel& pixel : bitmap.pixels()) {
        // An alpha offset would otherwise fill the whole rectangle around the object.
        if (pixel != 0) {
            pixel = onlyFades ? scaled(pixel, opacity) : transformed(pixel, transform);
        }
    }
}

void applyFilter(Bitmap& bitmap, const Filter& filter, Point pixelsPerUnit) {
    Bitmap soft = blurred(bitmap, filter, pixelsPerUnit);
    if (filter.kind == Filter::Kind::Glow) {
        const Pixel colour = premultiply(toByte(filter.alpha * 255) << ALPHA_SHIFT | (filter.colour & 0xFFFFFF));
        for (Pixel& pixel : soft.pixels()) {
            // Strength hardens the edge by saturating it: at 2, a blurred alpha of 100 becomes
            // 200, and 128 or more becomes 255.
            pixel = scaled(colour, toByte(channel(pixel, ALPHA_SHIFT) * filter.strength));
        }
        blendOver(soft, bitmap, 0, 0);
    }
    bitmap = std::move(soft);
}

void blendOver(Bitmap& target, const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height(); ++row) {
        for (int column = 0; column < source.width(); ++column) {
            Pixel& below = target.at(x + column, y + row);
            below = over(source.at(column, row), below);
        }
    }
}

} // namespace platform::classic
