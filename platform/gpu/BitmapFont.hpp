#pragma once

#include "platform/gpu/Texture.hpp"

#include <map>
#include <string>
#include <string_view>

namespace platform::gpu {

/// Glyphs cut from one texture, described in the XML form of the BMFont format:
///
///     <font>
///       <info size="50"/> <common lineHeight="60"/>
///       <chars> <char id="65" x="0" y="0" width="30" height="40" xoffset="1" yoffset="8" xadvance="32"/> </chars>
///       <kernings> <kerning first="65" second="86" amount="-2"/> </kernings>
///     </font>
class BitmapFont {
public:
    struct Glyph {
        TexturePtr texture;
        Point offset;
        double advance = 0;
    };

    /// The description's numbers are points of `texture`. Damaged XML or a null texture gives an error.
    [[nodiscard]] static Result<BitmapFont> fromXml(const TexturePtr& texture, std::string_view xml);

    /// Makes a font known to text fields by name, in place of any of that name.
    static void registerFont(const std::string& name, BitmapFont font);
    static void unregisterFont(const std::string& name);
    static void unregisterAll();
    /// Null when no font has that name.
    [[nodiscard]] static const BitmapFont* find(const std::string& name);

    [[nodiscard]] double size() const { return _size; }
    [[nodiscard]] double lineHeight() const { return _lineHeight; }
    /// Null for a character that the font lacks.
    [[nodiscard]] const Glyph* glyph(char32_t character) const;
    [[nodiscard]] double kerning(char32_t first, char32_t second) const;

private:
    double _size = 0;
    double _lineHeight = 0;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace platform::gpu
