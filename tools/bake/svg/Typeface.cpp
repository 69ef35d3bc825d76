/*
 * Finds the installed font with Fontconfig, keeps its bytes in memory and reads glyphs from them
 * with stb_truetype. The one typeface is built on first use, and its methods only read it
 * afterwards. The library answers in the font's own units, which `unit` turns into fractions of
 * the font size; outlines are scaled to the wanted size as well.
 */
#include "tools/bake/svg/Typeface.hpp"

#include "tools/bake/jobs/Files.hpp"
#include "tools/bake/source/Words.hpp"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <stb_truetype.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace bake {
namespace {

constexpr const char* PATTERN = "Dosis:style=ExtraBold";

std::string readInstalledFont() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(PATTERN));
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
    // Lists real matches only, so the set is empty when the font is missing; FcFontMatch would
    // give the nearest one.
    FcFontSet* fonts = FcFontList(nullptr, pattern, fields);
    FcChar8* path = nullptr;
    std::optional<std::string> content;
    if (fonts->nfont > 0 && FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
        // The path belongs to the font set, so the file is read before that is destroyed.
        content = readFile(reinterpret_cast<const char*>(path));
    }
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(pattern);
    // Raised only after the Fontconfig objects are released, so that a missing font leaks nothing.
    if (!content) {
        throw std::runtime_error("the font Dosis ExtraBold is not installed (package fonts-dosis)");
    }
    return std::move(*content);
}

} // namespace

struct Typeface::Font {
    std::string file;
    // Points into the bytes of `file`, which therefore must not change or move while this is in
    // use.
    stbtt_fontinfo info{};
    // With 1000 units to the em this is 0.001, and an advance of 500 becomes 0.5.
    double unit = 0;
};

const Typeface& Typeface::house() {
    // Initialised once even when several threads arrive together. If the constructor throws, the
    // next call tries again.
    static const Typeface typeface(readInstalledFont());
    return typeface;
}

Typeface::Typeface(std::string fontFile) : _font(std::make_unique<Font>()) {
    _font->file = std::move(fontFile);
    if (stbtt_InitFont(&_font->info, reinterpret_cast<const unsigned char*>(_font->file.data()), 0) == 0) {
        throw std::runtime_error("the font Dosis ExtraBold cannot be read");
    }
    _font->unit = stbtt_ScaleForMappingEmToPixels(&_font->info, 1);
}

// Stands here because `Font` is incomplete in the header, where the unique_ptr could not delete
// it.
Typeface::~Typeface() = default;

bool Typeface::has(char32_t character) const {
    return stbtt_FindGlyphIndex(&_font->info, static_cast<int>(character)) != 0;
}

double Typeface::advance(char32_t character) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&_font->info, static_cast<int>(character), &advance, nullptr);
    return advance * _font->unit;
}

double Typeface::kerning(char32_t first, char32_t second) const {
    return stbtt_GetCodepointKernAdvance(&_font->info, static_cast<int>(first), static_cast<int>(second)) * _font->unit;
}

double Typeface::width(std::string_view line) const {
    double width = 0;
    char32_t previous = 0;
    for (const std::string& letter : letters(line)) {
        const char32_t character = codePoint(letter);
        // "AV" adds up the advances of A and V and the kerning between them; the first letter is
        // paired with character 0.
        width += kerning(previous, character) + advance(character);
        previous = character;
    }
    return width;
}

double Typeface::capHeight() const {
    int top = 0;
    // H has a flat top, so its box gives the height without the overshoot of round letters.
    stbtt_GetCodepointBox(&_font->info, 'H', nullptr, nullptr, nullptr, &top);
    return top * _font->unit;
}

std::string Typeface::path(char32_t character, double size) const {
    const double scale = size * _font->unit;
    // Fonts count y upwards and SVG downwards, hence the minus. At a scale of 0.05, the point 200,
    // 700 becomes "10.00,-35.00 ".
    const auto point = [scale](int x, int y) { return fmt::format("{:.2f},{:.2f} ", x * scale, -y * scale); };
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&_font->info, static_cast<int>(character), &vertices);
    std::vector<std::string> contours;
    for (const stbtt_vertex& vertex : std::span(vertices, count)) {
        // Each contour starts with a move, so there is one to append to when any other vertex
        // comes.
        std::string& data = vertex.type == STBTT_vmove ? contours.emplace_back() : contours.back();
        switch (vertex.type) {
        case STBTT_vmove:
            data += "M";
            break;
        case STBTT_vline:
            data += "L";
            break;
        case STBTT_vcurve:
            // Control points go first; the end point, which all kinds share, follows after the
            // switch.
            data += "Q" + point(vertex.cx, vertex.cy);
            break;
        default:
            data += "C" + point(vertex.cx, vertex.cy) + point(vertex.cx1, vertex.cy1);
        }
        data += point(vertex.x, vertex.y);
    }
    stbtt_FreeShape(&_font->info, vertices);
    // A zero without the dot has two contours and keeps both.
    if (character == '0' && contours.size() == 3) {
        // The font's zero has a dot, with which it passes for an 8 on a counter. That contour has the fewest points.
        contours.erase(std::ranges::min_element(contours, {}, [](const std::string& data) { return data.size(); }));
    }
    // The Z between contours and the one at the end close them all: two give "M…ZM…Z".
    return contours.empty() ? "" : fmt::format("{}Z", fmt::join(contours, "Z"));
}

} // namespace bake
