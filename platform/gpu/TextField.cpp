#include "platform/gpu/TextField.hpp"

#include "platform/core/Text.hpp"
#include "platform/gpu/BitmapFont.hpp"
#include "platform/gpu/CairoPixels.hpp"

#include <algorithm>
#include <cmath>

namespace platform::gpu {
namespace {

/// Texels per unit of system-font text: sharp on a stage of up to twice the designed size.
constexpr double SYSTEM_TEXT_DENSITY = 2;

/// Calls `place(glyph, x)` along the line and returns the line's width.
template <typename Place>
double walkLine(const BitmapFont& font, std::string_view text, Place place) {
    double x = 0;
    char32_t previous = 0;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (const BitmapFont::Glyph* glyph = font.glyph(character)) {
            x += font.kerning(previous, character);
            place(*glyph, x);
            x += glyph->advance;
            previous = character;
        }
    }
    return x;
}

double offsetFor(Align align, double spare) {
    switch (align) {
    case Align::Centre:
        return spare / 2;
    case Align::End:
        return spare;
    default:
        return 0;
    }
}

/// Takes a line of that size, its top-left corner on the origin, to its place in the box.
Matrix placeLine(double width, double height, const Rect& box, const TextFormat& format) {
    const double scale = format.autoScale ? std::min({1.0, box.width / width, box.height / height}) : 1;
    return {scale,
            0,
            0,
            scale,
            offsetFor(format.horizontal, box.width - width * scale),
            offsetFor(format.vertical, box.height - height * scale)};
}

void setInBitmapFont(QuadBatch& quads, const BitmapFont& font, std::string_view text, const Rect& box,
                     const TextFormat& format) {
    const double scale = format.size / font.size();
    const double width = walkLine(font, text, [](const BitmapFont::Glyph&, double) {});
    const Matrix line =
        Matrix::scaling(scale, scale).then(placeLine(width * scale, font.lineHeight() * scale, box, format));
    walkLine(font, text, [&](const BitmapFont::Glyph& glyph, double x) {
        quads.addQuad(glyph.texture, Matrix::translation(x + glyph.offset.x, glyph.offset.y).then(line),
                      {format.colour});
    });
}

void setInSystemFont(QuadBatch& quads, const std::string& text, const Rect& box, const TextFormat& format) {
    Bitmap bitmap(static_cast<int>(std::ceil(box.width * SYSTEM_TEXT_DENSITY)),
                  static_cast<int>(std::ceil(box.height * SYSTEM_TEXT_DENSITY)));
    const CairoContext context = drawInto(bitmap.pixels(), bitmap.width(), bitmap.height());
    cairo_t* cairo = context.get();
    cairo_scale(cairo, SYSTEM_TEXT_DENSITY, SYSTEM_TEXT_DENSITY);
    cairo_select_font_face(cairo, format.font == "_sans" ? "sans-serif" : format.font.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           format.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, format.size);
    // Advances rounded to whole pixels at the size measured would not be those of the line drawn smaller to fit.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);

    cairo_font_extents_t font{};
    cairo_text_extents_t extents{};
    cairo_font_extents(cairo, &font);
    cairo_text_extents(cairo, text.c_str(), &extents);
    // A bold letter's ink may reach past its advance, and what lies past the box is cut off.
    const double width = std::max(extents.x_advance, extents.x_bearing + extents.width);
    const Matrix line = placeLine(width, font.ascent + font.descent, box, format);
    cairo_translate(cairo, line.tx, line.ty);
    cairo_scale(cairo, line.a, line.d);
    cairo_move_to(cairo, 0, font.ascent);
    // As an outline, which the desktop's sub-pixel smoothing cannot fringe with colour.
    cairo_text_path(cairo, text.c_str());
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_fill(cairo);

    quads.addQuad(Texture::fromBitmap(std::move(bitmap), {SYSTEM_TEXT_DENSITY}), Matrix{}, {format.colour});
}

} // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : _box{0, 0, width, height}, _text(std::move(text)), _format(std::move(format)) {
    layOut();
}

void TextField::dispose() {
    _quads.dispose();
    DisplayObject::dispose();
}

void TextField::setText(std::string text) {
    _text = std::move(text);
    layOut();
}

Rect TextField::boundsAfter(const Matrix& matrix) const {
    return matrix.apply(_box);
}

void TextField::paint(Painter& painter, const Matrix& matrix, double alpha) {
    _quads.paint(painter, matrix, alpha);
}

void TextField::layOut() {
    _quads.reset();
    if (_text.empty() || _box.isEmpty()) {
        return;
    }
    if (const BitmapFont* font = BitmapFont::find(_format.font)) {
        setInBitmapFont(_quads, *font, _text, _box, _format);
    } else {
        setInSystemFont(_quads, _text, _box, _format);
    }
}

} // namespace platform::gpu
