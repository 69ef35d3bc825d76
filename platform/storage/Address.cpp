/*
 * Turns "app:/" addresses into paths under the application folder, and paths into the escaped form
 * that addresses use. Escaping and unescaping mirror each other, with characters beyond 16 bits
 * travelling as two escapes. The folder is one setting for the whole process, worked out at first
 * use and replaceable afterwards.
 */
#include "platform/storage/Address.hpp"

#include "platform/core/Text.hpp"

#include <charconv>
#include <cstdint>
#include <optional>

namespace platform::storage {

namespace {

constexpr std::string_view UNESCAPED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@*_+-./";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

// A character beyond 16 bits is escaped as its two UTF-16 surrogates, of ten bits each.
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t SURROGATE_SPAN = 0x400;

// If the link cannot be read the folder is empty, and addresses then resolve against the working
// directory.
std::filesystem::path& folderSetting() {
    static std::filesystem::path folder = [] {
        std::error_code ignored;
        return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    }();
    return folder;
}

// The code must fit in 16 bits. Digits go out highest first: 0x20 gives "%20" and 0x416 gives
// "%u0416".
void appendEscape(std::string& text, char32_t code) {
    const bool wide = code > 0xFF;
    text += wide ? "%u" : "%";
    for (unsigned left = wide ? 4 : 2; left > 0; --left) {
        text += HEX_DIGITS[code >> (4 * (left - 1)) & 0xFU];
    }
}

/// Takes one escape off the front, if one stands there.
std::optional<char32_t> takeEscape(std::string_view& text) {
    const bool wide = text.starts_with("%u");
    const std::size_t length = wide ? 6 : 3;
    std::uint32_t code = 0;
    // The length is checked before the digits are read, and all of them must be hexadecimal.
    // Otherwise `text` stays as it was, so that `unescape` keeps the percent sign as a plain
    // character: "%2x" comes through unchanged.
    if (!text.starts_with('%') || text.size() < length ||
        std::from_chars(text.data() + (wide ? 2 : 1), text.data() + length, code, 16).ptr != text.data() + length) {
        return std::nullopt;
    }
    text.remove_prefix(length);
    return code;
}

std::string unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::optional<char32_t> code = takeEscape(text);
        if (!code) {
            plain += text.front();
            text.remove_prefix(1);
        } else if (*code >= HIGH_SURROGATE && *code < LOW_SURROGATE) {
            // A high surrogate at the end of the text, or before plain text, is joined with a low
            // one whose ten bits are zero.
            const char32_t low = takeEscape(text).value_or(LOW_SURROGATE);
            appendCharacter(plain, FIRST_PAIRED + *code % SURROGATE_SPAN * SURROGATE_SPAN + low % SURROGATE_SPAN);
        } else {
            appendCharacter(plain, *code);
        }
    }
    return plain;
}

} // namespace

const std::filesystem::path& applicationFolder() {
    return folderSetting();
}

void setApplicationFolder(std::filesystem::path folder) {
    folderSetting() = std::move(folder);
}

std::string escapePath(std::string_view path) {
    std::string escaped;
    while (!path.empty()) {
        const char first = path.front();
        const char32_t code = takeCharacter(path);
        // Testing the first byte is enough, since the bytes of a longer UTF-8 character are never
        // ASCII.
        if (UNESCAPED.find(first) != std::string_view::npos) {
            escaped += first;
        } else if (code < FIRST_PAIRED) {
            appendEscape(escaped, code);
        } else {
            appendEscape(escaped, HIGH_SURROGATE + (code - FIRST_PAIRED) / SURROGATE_SPAN);
            // 0x10000 is a multiple of 0x400, so it need not be subtracted here: 0x1F600 becomes
            // "%uD83D%uDE00".
            appendEscape(escaped, LOW_SURROGATE + code % SURROGATE_SPAN);
        }
    }
    return escaped;
}

std::filesystem::path resolveAddress(std::string_view address) {
    if (!address.starts_with(APP_PREFIX)) {
        return address;
    }
    // Folded by name, so that "assets/../x" is found even where there is no folder "assets".
    const std::filesystem::path inside = unescape(address.substr(APP_PREFIX.size()));
    return applicationFolder() / inside.relative_path().lexically_normal();
}

} // namespace platform::storage
