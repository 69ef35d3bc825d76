#pragma once

#include <string>
#include <string_view>

namespace platform::codec {

/// The text as a value in a web address's query: every byte but letters, digits and "-._~" becomes "%XX".
[[nodiscard]] std::string percentEncode(std::string_view text);
/// Back: each "%XX" becomes its byte, and a "%" that no two hex digits follow stays as it is.
[[nodiscard]] std::string percentDecode(std::string_view text);

} // namespace platform::codec
