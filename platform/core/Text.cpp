/*
 * Converts between UTF-8 bytes and code points, and between numbers and text. Both number parsers
 * share one template that accepts a text only as a whole.
 */
#include "platform/core/Text.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

template <typename Number>
std::optional<Number> parse(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const char* end = text.data() + text.find_last_not_of(BLANKS) + 1;
    Number number{};
    const auto parsed = std::from_chars(text.data() + first, end, number);
    // Stopping before the end refuses "12px", and the finite test refuses "inf" and "nan", which
    // from_chars reads as doubles. A leading plus sign is refused too.
    if (parsed.ec != std::errc{} || parsed.ptr != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto first = static_cast<std::uint8_t>(text.front());
    // The leading one bits give the sequence length: 0xE2 has three. ASCII has none and a
    // continuation byte one, so both are taken singly, as is a lead byte whose sequence is cut
    // short.
    const auto length = static_cast<std::size_t>(std::countl_one(first));
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return first;
    }
    // Keeps the lead byte's payload; each following byte adds six bits. E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t code = first & (0x7FU >> length);
    for (const char following : text.substr(1, length - 1)) {
        code = code << 6U | (static_cast<std::uint8_t>(following) & 0x3FU);
    }
    text.remove_prefix(length);
    return code;
}

void appendCharacter(std::string& text, char32_t code) {
    const unsigned following = (code >= 0x80 ? 1 : 0) + (code >= 0x800 ? 1 : 0) + (code >= 0x10000 ? 1 : 0);
    // The cast below keeps the low byte: two following bytes give 0x3FE0, hence the lead 0xE0.
    const unsigned lengthBits = following == 0 ? 0 : 0xFF80U >> following;
    text += static_cast<char>(lengthBits | code >> (6 * following));
    for (unsigned left = following; left > 0; --left) {
        text += static_cast<char>(0x80U | (code >> (6 * (left - 1)) & 0x3FU));
    }
}

std::string decimalText(double number) {
    // The largest and the smallest double both take a little over 300 places.
    std::array<char, 400> digits{};
    char* const end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr;
    // to_chars writes no terminator, so the returned pointer marks the end.
    return {digits.data(), end};
}

std::optional<double> parseNumber(std::string_view text) {
    return parse<double>(text);
}

std::optional<int> parseInteger(std::string_view text) {
    return parse<int>(text);
}

} // namespace platform
