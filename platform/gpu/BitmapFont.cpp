/*
 * Turns a font's XML description into tables of glyphs and kernings, and keeps finished fonts by
 * name in one map for the whole program. A font is read first and registered afterwards; the
 * lookups then give null, or 0 for a kerning, when there is no entry.
 */
#include "platform/gpu/BitmapFont.hpp"

#include "platform/codec/Xml.hpp"

#include <cmath>

namespace platform::gpu {
namespace {

std::map<std::string, BitmapFont>& registry() {
    static std::map<std::string, BitmapFont> fonts;
    return fonts;
}

// A missing element or number counts as 0, which `fromXml` then refuses for the size and the line
// height.
double numberOf(const codec::XmlElement* element, std::string_view name) {
    return element != nullptr ? element->number(name).value_or(0) : 0;
}

char32_t characterOf(const codec::XmlElement* element, std::string_view name) {
    return static_cast<char32_t>(element->integer(name).value_or(0));
}

std::vector<const codec::XmlElement*> listed(const codec::XmlElement& font, std::string_view list,
                                             std::string_view item) {
    const codec::XmlElement* parent = font.child(list);
    return parent != nullptr ? parent->childrenNamed(item) : std::vector<const codec::XmlElement*>{};
}

} // namespace

Result<BitmapFont> BitmapFont::fromXml(const TexturePtr& texture, std::string_view xml) {
    const auto root = codec::parseXml(xml);
    if (!root) {
        return root.error();
    }
    BitmapFont font;
    // A size of -50 counts as 50.
    font._size = std::abs(numberOf(root->child("info"), "size"));
    font._lineHeight = numberOf(root->child("common"), "lineHeight");
    if (!texture || font._size <= 0 || font._lineHeight <= 0) {
        return Error{"a bitmap font needs a texture, a size and a line height"};
    }
    for (const codec::XmlElement* entry : listed(*root, "chars", "char")) {
        const Rect area{numberOf(entry, "x"), numberOf(entry, "y"), numberOf(entry, "width"),
                        numberOf(entry, "height")};
        // A character without an area, such as a space, has a null texture but keeps its advance.
        // If an id comes twice, the later entry wins.
        font._glyphs[characterOf(entry, "id")] = {area.isEmpty() ? nullptr : texture->region(area),
                                                  {numberOf(entry, "xoffset"), numberOf(entry, "yoffset")},
                                                  numberOf(entry, "xadvance")};
    }
    for (const codec::XmlElement* entry : listed(*root, "kernings", "kerning")) {
        // The order of the pair matters: A before V says nothing of V before A.
        font._kernings[{characterOf(entry, "first"), characterOf(entry, "second")}] = numberOf(entry, "amount");
    }
    return font;
}

void BitmapFont::registerFont(const std::string& name, BitmapFont font) {
    registry()[name] = std::move(font);
}

void BitmapFont::unregisterFont(const std::string& name) {
    registry().erase(name);
}

void BitmapFont::unregisterAll() {
    registry().clear();
}

// The pointer stays good while other fonts come and go, since a map does not move its entries, but
// ends when this font is unregistered.
const BitmapFont* BitmapFont::find(const std::string& name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : &found->second;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

} // namespace platform::gpu
