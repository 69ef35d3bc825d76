#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

/// The dark brown of every outline.
constexpr std::string_view INK = "#3A2317";

struct Colour {
    /// Red, green and blue, from 0 to 1.
    std::array<double, 3> channels{};

    /// From "#rgb" or "#rrggbb". Raises `std::invalid_argument` for anything else.
    [[nodiscard]] static Colour parse(std::string_view text);

    /// This colour at 0, the other at 1.
    [[nodiscard]] Colour towards(const Colour& other, double amount) const;
    /// 0xRRGGBB
    [[nodiscard]] std::uint32_t rgb() const;
    /// "#RRGGBB"
    [[nodiscard]] std::string text() const;
};

} // namespace bake
