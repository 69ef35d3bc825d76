#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace bake {

/// The outlines and measures of the game's one font. Lengths are fractions of the font size. Safe on any thread.
class Typeface {
public:
    /// Dosis ExtraBold. Raises an error when it is not installed, where a font library would quietly take another.
    [[nodiscard]] static const Typeface& house();
    ~Typeface();

    [[nodiscard]] bool has(char32_t character) const;
    [[nodiscard]] double advance(char32_t character) const;
    [[nodiscard]] double kerning(char32_t first, char32_t second) const;
    /// Of one line of UTF-8.
    [[nodiscard]] double width(std::string_view line) const;
    [[nodiscard]] double capHeight() const;

    /// SVG path data at that size, starting on the baseline at the origin; empty for a blank.
    [[nodiscard]] std::string path(char32_t character, double size) const;

private:
    struct Font;

    explicit Typeface(std::string fontFile);

    std::unique_ptr<Font> _font;
};

} // namespace bake
