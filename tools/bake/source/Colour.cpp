/*
 * Reads colours from hexadecimal text, blends them channel by channel and writes them back as a
 * number or text.
 */
#include "tools/bake/source/Colour.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {

Colour Colour::parse(std::string_view text) {
    const bool wellFormed = (text.size() == 4 || text.size() == 7) && text.front() == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    if (!wellFormed) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour like #1FA58C", text));
    }
    // Integer division gives 1 digit per channel for "#rgb" and 2 for "#rrggbb". In "#1FA58C"
    // green is then "A5", or 165 of 255.
    const std::size_t digits = text.size() / 3;
    Colour colour;
    for (std::size_t i = 0; i < colour.channels.size(); ++i) {
        const int value = std::stoi(std::string(text.substr(1 + i * digits, digits)), nullptr, 16);
        colour.channels[i] = value / (digits == 1 ? 15.0 : 255.0);
    }
    return colour;
}

Colour Colour::towards(const Colour& other, double amount) const {
    Colour mixed;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // An amount outside 0 to 1 overshoots, and `rgb` needs channels within that range.
        mixed.channels[i] = std::clamp(std::lerp(channels[i], other.channels[i], amount), 0.0, 1.0);
    }
    return mixed;
}

std::uint32_t Colour::rgb() const {
    std::uint32_t packed = 0;
    for (const double channel : channels) {
        // Rounds to the nearest step, so 0.5 becomes 128. A channel above 1 would spill into its
        // neighbour.
        packed = packed << 8U | static_cast<std::uint32_t>(std::lround(channel * 255));
    }
    return packed;
}

std::string Colour::text() const {
    return fmt::format("#{:06X}", rgb());
}

} // namespace bake
