#pragma once

#include "framework/Prelude.hpp"

#include <string>
#include <string_view>

namespace com::pellbrook::utils {

class StringUtils {
public:
    /// "TYRANNOSAURUS rex" becomes "Tyrannosaurus Rex". Blanks stay where they are; only A to Z change case.
    [[nodiscard]] static std::string toTitleCase(std::string_view text);

    /// Puts `padding` in front until the text has at least `length` characters. An empty padding changes nothing.
    [[nodiscard]] static std::string addLeadingChars(std::string_view text, std::string_view padding,
                                                     std::size_t length);
};

} // namespace com::pellbrook::utils
