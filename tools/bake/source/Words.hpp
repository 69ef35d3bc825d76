#pragma once

/// Words, numbers and letters in the texts of source files.

#include "platform/core/Text.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

using platform::BLANKS;
using platform::parseNumber;

constexpr std::string_view BLANKS_AND_COMMAS = " \t\r\n,";

/// The runs of characters between separators.
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view separators = BLANKS);

/// True when `word` is one of the blank-separated `words`.
[[nodiscard]] bool isAmong(std::string_view word, std::string_view words);

/// To six decimals at most: "3", "0.25".
[[nodiscard]] std::string formatNumber(double number);

/// The characters of a UTF-8 text, each as its bytes.
[[nodiscard]] std::vector<std::string> letters(std::string_view text);

[[nodiscard]] char32_t codePoint(std::string_view letter);

} // namespace bake
