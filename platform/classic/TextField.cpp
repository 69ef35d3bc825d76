/*
 * Wraps text into lines when it is set or extended, and keeps each line with its horizontal
 * offset. Painting only places the stored lines, starting from the first one shown, and clips them
 * to the box. Measuring and painting set up the font through the same function, so the widths used
 * for wrapping hold for what is drawn.
 */
#include "platform/classic/TextField.hpp"

#include "platform/classic/Canvas.hpp"
#include "platform/core/Background.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <utility>

namespace platform::classic {
namespace {

void selectFont(const Canvas& canvas, const TextFormat& format) {
    cairo_select_font_face(canvas, format.font.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           format.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, format.size);

    // Unhinted, so that text laid out once has the same width at every scale.
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(canvas, options.get());
}

double widthOf(const Canvas& canvas, std::string_view text) {
    cairo_text_extents_t extents;
    // The copy supplies the terminating zero that Cairo needs and a string_view lacks.
    cairo_text_extents(canvas, std::string(text).c_str(), &extents);
    // The advance, unlike the extent of the ink, includes blanks.
    return extents.x_advance;
}

/// The longest run of whole words at the start of `text` that fits; at least one word.
std::string_view firstLine(const Canvas& canvas, std::string_view text, double width) {
    const std::string_view paragraph = text.substr(0, text.find('\n'));
    // Taken without measuring: a word wider than the box gets a line to itself, and layOut still
    // moves forward.
    std::string_view line = paragraph.substr(0, paragraph.find(' '));
    while (line.size() < paragraph.size()) {
        // Searches past the blank that ended the line so far: "one" in "one two three" looks from
        // index 4, finds 7 and tries "one two". With no blank left, the rest of the paragraph is
        // tried.
        const std::string_view longer = paragraph.substr(0, paragraph.find(' ', line.size() + 1));
        if (widthOf(canvas, longer) > width) {
            break;
        }
        line = longer;
    }
    return line;
}

// `spare` is the width that the line leaves free: 60 gives 30 when centred and 60 at the right. It
// is negative for a word too wide for the box, which then sticks out on the left.
double indent(TextAlign align, double spare) {
    if (align == TextAlign::Left) {
        return 0;
    }
    return align == TextAlign::Centre ? spare / 2 : spare;
}

bool isReadingFonts = false;

} // namespace

void TextField::readFontsAhead() {
    // Sets the flag and tells whether it was set before, so only the first call starts a load.
    if (std::exchange(isReadingFonts, true)) {
        return;
    }
    // Only the configuration, which any thread may load: a font that was looked up here, with other options than a
    // later caller's, would keep them for everybody.
    Background::run(
        Lifetime::forever(), [] { return FcInit() == FcTrue; }, [](bool /*loaded*/) {});
}

TextField::TextField(double boxWidth, double boxHeight, TextFormat format, std::string text)
    : _box{0, 0, boxWidth, boxHeight}, _format(std::move(format)), _text(std::move(text)) {
    layOut();
}

void TextField::setText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _firstShownLine = 0;
        layOut();
    }
}

void TextField::appendText(std::string_view text) {
    _text += text;
    // Everything is wrapped again, since the new text may continue the last line. The scroll
    // position stays.
    layOut();
}

void TextField::scrollToEnd() {
    // Counts whole lines, but at least one: a box of 100 with lines of 30 shows 3, so 10 lines
    // scroll to index 7.
    const int linesThatFit = _lineHeight > 0 ? std::max(1, static_cast<int>(_box.height / _lineHeight)) : 1;
    _firstShownLine = std::max(0, numLines() - linesThatFit);
    invalidate();
}

void TextField::layOut() {
    // Nothing is drawn here; Cairo just needs a surface to measure on.
    Bitmap scratch(1, 1);
    const Canvas canvas(scratch, {});
    selectFont(canvas, _format);
    cairo_font_extents_t font;
    cairo_font_extents(canvas, &font);
    _ascent = font.ascent;
    _lineHeight = font.height;

    _lines.clear();
    for (std::string_view rest = _text; !rest.empty();) {
        const std::string_view line = firstLine(canvas, rest, _box.width);
        _lines.push_back({std::string(line), indent(_format.align, _box.width - widthOf(canvas, line))});
        // Also drops the blank or line break that ended the line; the last line has none, hence
        // the limit. Two breaks in a row leave an empty line, while a single one at the very end
        // adds nothing.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    invalidate();
}

void TextField::paint(Bitmap& target, const Matrix& toPixels) const {
    const Canvas canvas(target, toPixels);
    selectFont(canvas, _format);
    canvas.setColour(_format.colour);
    cairo_rectangle(canvas, 0, 0, _box.width, _box.height);
    // Clipping also uses up the rectangle's path, so the fill below covers only the glyphs.
    cairo_clip(canvas);
    // Filled as outlines: Cairo would snap cached glyphs to whole pixels, which spaces them unevenly.
    for (int index = _firstShownLine; index < numLines(); ++index) {
        // Cairo places text by its baseline, which lies one ascent below the top of the line.
        cairo_move_to(canvas, _lines[index].x, (index - _firstShownLine) * _lineHeight + _ascent);
        cairo_text_path(canvas, _lines[index].text.c_str());
    }
    cairo_fill(canvas);
}

} // namespace platform::classic
