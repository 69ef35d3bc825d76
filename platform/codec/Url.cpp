#include "platform/codec/Url.hpp"

namespace platform::codec {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        if (UNRESERVED.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            const auto byte = static_cast<unsigned char>(character);
            encoded += {'%', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
        }
    }
    return encoded;
}

} // namespace platform::codec
