/*
 * Escapes text for a web address and undoes it, byte by byte, with no knowledge of characters: a
 * multi-byte UTF-8 letter becomes several escapes.
 */
#include "platform/codec/Url.hpp"

#include <cctype>

namespace platform::codec {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        if (UNRESERVED.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // A plain char may be negative, which would spoil the indices. Byte 0xC3 is 195, so 12
            // and 3 give "%C3".
            const auto byte = static_cast<unsigned char>(character);
            encoded += {'%', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    const auto digitAt = [text](std::size_t at) -> int {
        // Past the end counts as no digit, so a text ending in "%4" keeps those characters.
        if (at >= text.size() || std::isxdigit(static_cast<unsigned char>(text[at])) == 0) {
            return -1;
        }
        const auto digit = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(text[at])));
        return std::isdigit(digit) != 0 ? digit - '0' : digit - 'a' + 10;
    };
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const int high = text[at] == '%' ? digitAt(at + 1) : -1;
        const int low = high >= 0 ? digitAt(at + 2) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            // Skips the two digits, so a decoded "%" is not read again: "%2541" gives "%41".
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

} // namespace platform::codec
