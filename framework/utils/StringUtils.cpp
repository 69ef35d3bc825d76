/*
 * Changes the case of words and pads text, working on bytes but measuring length in UTF-8
 * characters.
 */
#include "framework/utils/StringUtils.hpp"

#include <algorithm>
#include <cctype>

namespace com::pellbrook::utils {
namespace {

// Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts once.
std::size_t characterCount(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace

std::string StringUtils::toTitleCase(std::string_view text) {
    std::string titled;
    bool startsWord = true;
    for (const unsigned char letter : text) {
        titled += static_cast<char>(startsWord ? std::toupper(letter) : std::tolower(letter));
        startsWord = letter == ' ';
    }
    return titled;
}

std::string StringUtils::addLeadingChars(std::string_view text, std::string_view padding, std::size_t length) {
    std::string padded(text);
    // Whole paddings are added, so the result may overshoot: "7" with "ab" to length 4 becomes
    // "abab7".
    while (characterCount(padding) > 0 && characterCount(padded) < length) {
        padded.insert(0, padding);
    }
    return padded;
}

} // namespace com::pellbrook::utils
