/*
 * Cuts source texts into words and UTF-8 letters, and writes numbers in their shortest form.
 */
#include "tools/bake/source/Words.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

// Compares whole words: "let" is not found in "letter table".
bool isAmong(std::string_view word, std::string_view words) {
    for (std::size_t start = 0; start < words.size();) {
        const auto end = std::min(words.find(' ', start), words.size());
        if (words.substr(start, end - start) == word) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::string formatNumber(double number) {
    std::string text = fmt::format("{:.6f}", number);
    // There are always six decimals, so this stops at the point at the latest: 100 becomes "100.",
    // not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    // A tiny negative such as -0.0000001 has become "-0" by now.
    return text == "-0" ? "0" : text;
}

std::vector<std::string> letters(std::string_view text) {
    std::vector<std::string> result;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a letter: of C3 A9, the second joins the first. A
        // stray one at the start opens a letter, as there is none to join.
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
        if (!continues || result.empty()) {
            result.emplace_back();
        }
        result.back() += byte;
    }
    return result;
}

char32_t codePoint(std::string_view letter) {
    return platform::takeCharacter(letter);
}

} // namespace bake
