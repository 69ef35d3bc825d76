/*
 * Breaks a text into lines, shrinks it until it fits its limits, and gives a drawing and a matrix
 * for each visible letter. setText() checks the attributes and hands over to a Setter, whose
 * constructor splits the characters into paragraphs of words. Its set() then tries one scale after
 * another: wrapEvenly() breaks the lines, widthOf() measures them, and glyphs() places the letters
 * of the first attempt that fits. All measuring happens at the full size, and the scale enters
 * only through the limits and the final matrices.
 */
#include "tools/bake/clips/Lettering.hpp"

#include "platform/codec/Xml.hpp"
#include "tools/bake/source/Colour.hpp"
#include "tools/bake/source/Words.hpp"
#include "tools/bake/svg/Typeface.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace bake {
namespace {

using platform::Matrix;
using platform::Point;
using Lines = std::vector<std::string>;

constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
constexpr double SHRINK_STEP = 0.98;
constexpr double SMALLEST_SCALE = 0.3;

/// 0, a half or 1, by the position of the attribute's value among three words.
double share(const Element& text, std::string_view attribute, std::string_view choices) {
    // The middle word is the default, so a text without these attributes is centred both ways.
    const std::vector<std::string> words = split(choices);
    const std::string value = text.text(attribute, words[1]);
    const auto found = std::ranges::find(words, value);
    if (found == words.end()) {
        text.fail(fmt::format("{}=\"{}\" should be one of: {}", attribute, value, choices));
    }
    return static_cast<double>(found - words.begin()) / 2;
}

// A missing, zero or negative limit counts as none, and infinity passes through the comparisons in
// set() without a special case.
double limit(const Element& text, std::string_view attribute) {
    const double value = text.number(attribute, 0);
    return value > 0 ? value : UNLIMITED;
}

class Setter {
public:
    explicit Setter(const Element& text)
        : _text(text),
          _size(text.number("size", 32)),
          _spacing(text.number("spacing", 0)),
          _pitch(_size * text.number("leading", 1.15)),
          _outline(text.number("outline", 0)) {
        std::string characters;
        for (const Element& child : text.children) {
            if (!child.tag.empty()) {
                child.fail("<text> holds only characters");
            }
            characters += child.characters;
        }
        // A bar ends a paragraph, and two in a row leave an empty one, which becomes a blank line.
        // The last paragraph ends at the size of the text, which puts the start beyond it and ends
        // the loop; an empty text still gives one paragraph.
        for (std::size_t start = 0; start <= characters.size();) {
            const auto end = std::min(characters.find('|', start), characters.size());
            _paragraphs.push_back(split(characters.substr(start, end - start)));
            start = end + 1;
        }
    }

    [[nodiscard]] std::vector<Glyph> set() const {
        const double width = limit(_text, "width");
        const double height = limit(_text, "height");
        // At most 60 scales are tried, from 1 down in steps of 2 percent, and the first that fits
        // is the largest of them.
        for (double scale = 1; scale > SMALLEST_SCALE; scale *= SHRINK_STEP) {
            // The limit is divided by the scale instead of shrinking the letters. With a width of
            // 300 and an outline of 4, the scale 0.98 leaves 306.1 - 8 = 298.1.
            const double room = width / scale - 2 * _outline;
            const Lines lines = wrapEvenly(room);
            const auto count = static_cast<double>(lines.size());
            // wrap() never breaks a word, so a single long one can still be wider than the room.
            const bool narrowEnough =
                std::ranges::all_of(lines, [&](const auto& line) { return widthOf(line) <= room; });
            if (narrowEnough && count <= limit(_text, "lines") && ((count - 1) * _pitch + _size) * scale <= height) {
                return glyphs(lines, scale);
            }
        }
        _text.fail("this text does not fit, even at a third of its size");
    }

private:
    /// Outlines eat into the blanks between words, which therefore grow with them.
    [[nodiscard]] double gapAfter(const std::string& letter) const { return _spacing + (letter == " " ? _outline : 0); }

    [[nodiscard]] double widthOf(const std::string& line) const {
        // The loop adds a gap after the last letter too, and this takes that one back: two letters
        // with a spacing of 2 are widened by 2, not 4.
        double width = _font.width(line) * _size - _spacing;
        for (const std::string& letter : letters(line)) {
            width += gapAfter(letter);
        }
        return width;
    }

    [[nodiscard]] Lines wrap(const std::vector<std::string>& words, double room) const {
        Lines lines(1);
        for (const std::string& word : words) {
            if (lines.back().empty()) {
                lines.back() = word;
            } else if (widthOf(lines.back() + " " + word) <= room) {
                lines.back() += " " + word;
            } else {
                lines.push_back(word);
            }
        }
        return lines;
    }

    /// Narrows each paragraph as far as it can without another line, so that no word is left alone at its end.
    [[nodiscard]] Lines wrapEvenly(double room) const {
        Lines lines;
        for (const std::vector<std::string>& words : _paragraphs) {
            Lines best = wrap(words, room);
            // At size 32 and a room of 200 this tries 184, 168 and so on down to 104. Without a
            // width limit the room is infinite and there is one line, so the loop does not run.
            for (double narrower = room - _size / 2; best.size() > 1 && narrower > room / 2; narrower -= _size / 2) {
                Lines tighter = wrap(words, narrower);
                if (tighter.size() > best.size()) {
                    break;
                }
                best = std::move(tighter);
            }
            lines.insert(lines.end(), best.begin(), best.end());
        }
        return lines;
    }

    [[nodiscard]] std::vector<Glyph> glyphs(const Lines& lines, double scale) const {
        const double capHeight = _font.capHeight() * _size;
        const double blockHeight = static_cast<double>(lines.size() - 1) * _pitch + capHeight;
        Point pen{0, capHeight - blockHeight * share(_text, "valign", "top middle bottom")};
        std::vector<Glyph> outlines;
        std::vector<Glyph> fills;
        for (const std::string& line : lines) {
            pen.x = -widthOf(line) * share(_text, "align", "left centre right");
            // Starts afresh on each line, so that no letter is kerned against the end of the line
            // above.
            char32_t previous = 0;
            for (const std::string& letter : letters(line)) {
                const char32_t character = codePoint(letter);
                if (!_font.has(character)) {
                    _text.fail("the font has no \"" + letter + "\"");
                }
                pen.x += _font.kerning(std::exchange(previous, character), character) * _size;
                // Scaled about the origin after the move, so the point that the text is aligned to
                // stays where it is.
                const Matrix matrix = Matrix::translation(pen.x, pen.y).then(Matrix::scaling(scale, scale));
                draw(_font.path(character, _size), matrix, outlines, fills);
                pen.x += _font.advance(character) * _size + gapAfter(letter);
            }
            pen.y += _pitch;
        }
        // The fills come last, so that the outline of one letter does not cover its neighbour.
        outlines.insert(outlines.end(), fills.begin(), fills.end());
        return outlines;
    }

    void draw(const std::string& path, const Matrix& matrix, std::vector<Glyph>& outlines,
              std::vector<Glyph>& fills) const {
        using platform::codec::escapeXml;
        // A character without a shape, such as a blank, needs no picture; glyphs() still moves the
        // pen past it.
        if (path.empty()) {
            return;
        }
        fills.push_back(
            {fmt::format(R"(<path d="{}" fill="{}" stroke="none"/>)", path, escapeXml(_text.text("fill", "#fff"))),
             matrix});
        const double shadow = _text.number("shadow", 0);
        if (_outline > 0 || shadow != 0) {
            // A stroke lies half inside its path, so twice the outline is needed for the full
            // width to show outside. With a shadow but no outline the stroke is 0 wide, and the
            // shape serves for the shadow.
            const std::string shape = fmt::format(R"(<path d="{0}" fill="{1}" stroke="{1}" stroke-width="{2}"/>)", path,
                                                  escapeXml(_text.text("stroke", INK)), 2 * _outline);
            const std::string dropped = fmt::format(R"svg(<g transform="translate(0 {})">{}</g>)svg", shadow, shape);
            outlines.push_back({shadow != 0 ? dropped + shape : shape, matrix});
        }
    }

    const Typeface& _font = Typeface::house();
    const Element& _text;
    double _size;
    double _spacing;
    double _pitch;
    double _outline;
    std::vector<std::vector<std::string>> _paragraphs;
};

} // namespace

std::vector<Glyph> setText(const Element& text) {
    text.allowOnly("size fill outline stroke shadow align valign width height lines leading spacing");
    // At a size of 0 the step in wrapEvenly() would be 0 and its loop might never end. The
    // fallback here only lets a missing size pass; the Setter has its own default.
    if (text.number("size", 1) <= 0) {
        text.fail("a text's size must be above 0");
    }
    return Setter(text).set();
}

} // namespace bake
