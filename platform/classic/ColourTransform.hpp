#pragma once

namespace platform::classic {

/// Changes each channel of a colour (0 to 255, independent of its alpha) to channel × multiplier + offset.
struct ColourTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    [[nodiscard]] static constexpr ColourTransform opacity(double alpha) { return {.alphaMultiplier = alpha}; }

    /// This transform followed by `next`.
    [[nodiscard]] constexpr ColourTransform then(const ColourTransform& next) const {
        return {redMultiplier * next.redMultiplier,
                greenMultiplier * next.greenMultiplier,
                blueMultiplier * next.blueMultiplier,
                alphaMultiplier * next.alphaMultiplier,
                redOffset * next.redMultiplier + next.redOffset,
                greenOffset * next.greenMultiplier + next.greenOffset,
                blueOffset * next.blueMultiplier + next.blueOffset,
                alphaOffset * next.alphaMultiplier + next.alphaOffset};
    }

    [[nodiscard]] constexpr bool isIdentity() const { return *this == ColourTransform{}; }
    /// True when it does nothing but fade.
    [[nodiscard]] constexpr bool isOpacity() const { return alphaMultiplier <= 1 && *this == opacity(alphaMultiplier); }

    constexpr bool operator==(const ColourTransform&) const = default;
};

} // namespace platform::classic
