#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

constexpr std::string_view BLANKS = " \t\r\n";

/// Takes the first character off UTF-8 text that is not empty. A byte that starts none stands for itself.
char32_t takeCharacter(std::string_view& text);

/// Appends the character as UTF-8.
void appendCharacter(std::string& text, char32_t code);

/// The fewest digits that read back as the same number, never with an exponent.
[[nodiscard]] std::string decimalText(double number);

/// The finite number, or the integer that fits, which the whole text is, blanks around it aside.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);
[[nodiscard]] std::optional<int> parseInteger(std::string_view text);

} // namespace platform
