/*
 * Draws the chosen characters of the house typeface in white onto one sheet and writes an XML
 * description of where they stand. bakeFont() hands the characters one by one to a GlyphSheet,
 * which fills in the description of each as it places it, and collects the kerning of all ordered
 * pairs. The sheet only gathers markup until render() draws it in one go, so render() has to
 * follow the last add(). The description counts in units, while the image has TEXELS_PER_UNIT
 * texels to a unit.
 */
#include "tools/bake/clips/BitmapFont.hpp"

#include "platform/codec/Xml.hpp"
#include "tools/bake/clips/Stills.hpp"
#include "tools/bake/source/Words.hpp"
#include "tools/bake/svg/Drawing.hpp"
#include "tools/bake/svg/Typeface.hpp"

#include <cmath>

namespace bake {
namespace {

using platform::Matrix;
using platform::Point;
using platform::Rect;
using platform::codec::XmlElement;

constexpr std::string_view DEFAULT_CHARACTERS = " -0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr double LINE_HEIGHT = 1.2;
constexpr double SHEET_WIDTH_IN_SIZES = 10;
constexpr double MARGIN = 2;

/// Lays glyphs out in rows.
class GlyphSheet {
public:
    GlyphSheet(double size, Where source) : _size(size), _source(std::move(source)) {}

    void add(char32_t character, XmlElement& description) {
        const std::string markup = R"(<path fill="#fff" d=")" + _font.path(character, _size) + "\"/>";
        const Rect ink = Drawing(markup, _source).bounds().inflated(MARGIN, MARGIN);
        const Point size{std::ceil(ink.width), std::ceil(ink.height)};
        // A glyph that would pass ten sizes starts a new row below the tallest one so far: the
        // area grows from the origin, so its height is the lowest edge in use.
        if (_next.x + size.x > _size * SHEET_WIDTH_IN_SIZES) {
            _next = {0, _area.height};
        }
        // Centres the capitals in the line: at size 100 with a cap height of 0.7 the baseline lies
        // at 95, which leaves 25 above the capitals and 25 of the 120 below.
        const double baseline = (LINE_HEIGHT + _font.capHeight()) / 2 * _size;
        description.set("id", character).set("x", _next.x).set("y", _next.y).set("width", size.x).set("height", size.y);
        description.set("xoffset", formatNumber(ink.x)).set("yoffset", formatNumber(baseline + ink.y));
        description.set("xadvance", formatNumber(_font.advance(character) * _size));

        _markup += transformed(markup, Matrix::translation(_next.x - ink.x, _next.y - ink.y));
        _area = _area.united({_next.x, _next.y, size.x, size.y});
        _next.x += size.x;
    }

    [[nodiscard]] platform::Bitmap render() const {
        // Rounded up to whole texels; the window follows that rounding, so that a unit still
        // covers exactly TEXELS_PER_UNIT texels.
        const double width = std::ceil(_area.width * TEXELS_PER_UNIT);
        const double height = std::ceil(_area.height * TEXELS_PER_UNIT);
        return Drawing(_markup, _source)
            .render({0, 0, width / TEXELS_PER_UNIT, height / TEXELS_PER_UNIT}, static_cast<int>(width),
                    static_cast<int>(height));
    }

private:
    const Typeface& _font = Typeface::house();
    double _size;
    Where _source;
    std::string _markup;
    Rect _area;
    Point _next;
};

} // namespace

AtlasImage bakeFont(JobContext& context, const Element& font) {
    font.allowOnly("id file size characters");
    const double size = font.number("size");
    const std::vector<std::string> characters = letters(font.text("characters", DEFAULT_CHARACTERS));

    GlyphSheet sheet(size, font.where);
    XmlElement glyphs{.name = "chars"};
    XmlElement kernings{.name = "kernings"};
    for (const std::string& first : characters) {
        sheet.add(codePoint(first), glyphs.add("char"));
        for (const std::string& second : characters) {
            // Rounded to whole units, so weak pairs drop out: -0.02 at size 20 is -0.4, which
            // rounds to zero.
            const double amount = std::round(Typeface::house().kerning(codePoint(first), codePoint(second)) * size);
            if (amount != 0) {
                kernings.add("kerning")
                    .set("first", codePoint(first))
                    .set("second", codePoint(second))
                    .set("amount", amount);
            }
        }
    }
    XmlElement description{.name = "font"};
    description.add("info").set("face", font.text("id")).set("size", size);
    description.add("common").set("lineHeight", size * LINE_HEIGHT);
    description.children.push_back(std::move(glyphs));
    description.children.push_back(std::move(kernings));
    context.write(font.text("file"), description.indentedXml() + "\n");
    return {font.text("id"), sheet.render(), TEXELS_PER_UNIT, font.text("id"), font.where};
}

} // namespace bake
