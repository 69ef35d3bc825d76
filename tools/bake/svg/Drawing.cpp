#include "tools/bake/svg/Drawing.hpp"

#include "tools/bake/source/Words.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace bake {
namespace {

// The viewport only fixes the unit: nothing is clipped to it.
constexpr RsvgRectangle VIEWPORT{0, 0, 100, 100};
constexpr std::string_view OPENING =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="100" height="100" )"
    R"(overflow="visible" stroke-linejoin="round" stroke-linecap="round" font-family="Dosis" font-weight="800">)";

/// How far filters may carry paint beyond the shapes, which librsvg leaves out of its measurements.
double filterReach(std::string_view markup) {
    constexpr double OFFSET_ALLOWANCE = 32;
    constexpr double DEVIATIONS = 4;
    constexpr std::string_view BLUR = "stdDeviation=\"";
    const auto mentions = [markup](std::string_view text) { return markup.find(text) != std::string_view::npos; };

    double deviation = 0;
    for (auto at = markup.find(BLUR); at != std::string_view::npos; at = markup.find(BLUR, at)) {
        at += BLUR.size();
        for (const std::string& word : split(markup.substr(at, markup.find('"', at) - at))) {
            deviation = std::max(deviation, parseNumber(word).value_or(0));
        }
    }
    const bool spreads = deviation > 0 || mentions("<feOffset") || mentions("<feMorphology") || mentions("<feDispl");
    return spreads ? OFFSET_ALLOWANCE + DEVIATIONS * deviation : 0;
}

[[noreturn]] void raise(const Where& source, GError* error) {
    const std::string reason = error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    throw ArtError(source, "cannot draw this SVG: " + reason);
}

} // namespace

struct Drawing::Document {
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
    Where source;
    double filterReach = 0;
};

Drawing::Drawing(const std::string& markup, const Where& source) : _document(std::make_unique<Document>()) {
    if (markup.find("<feDropShadow") != std::string::npos) {
        throw ArtError(source, "feDropShadow makes a drawing vanish; blur, offset and merge instead");
    }
    const std::string text = std::string(OPENING) + markup + "</svg>";
    GError* error = nullptr;
    _document->handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!_document->handle) {
        raise(source, error);
    }
    _document->source = source;
    _document->filterReach = filterReach(markup);
}

Drawing::Drawing(Drawing&&) noexcept = default;
Drawing& Drawing::operator=(Drawing&&) noexcept = default;
Drawing::~Drawing() = default;

platform::Rect Drawing::bounds() const {
    RsvgRectangle ink{};
    RsvgRectangle outlines{};
    GError* error = nullptr;
    if (rsvg_handle_get_geometry_for_layer(_document->handle.get(), nullptr, &VIEWPORT, &ink, &outlines, &error) == 0) {
        raise(_document->source, error);
    }
    const platform::Rect bounds{ink.x, ink.y, ink.width, ink.height};
    return bounds.isEmpty() ? platform::Rect{} : bounds.inflated(_document->filterReach, _document->filterReach);
}

platform::Bitmap Drawing::render(const platform::Rect& area, int width, int height) const {
    platform::Bitmap bitmap(width, height);
    if (bitmap.isEmpty() || area.isEmpty()) {
        return bitmap;
    }
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels().data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * int{sizeof(platform::Pixel)});
    cairo_t* canvas = cairo_create(surface);
    cairo_scale(canvas, width / area.width, height / area.height);
    cairo_translate(canvas, -area.x, -area.y);
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(_document->handle.get(), canvas, &VIEWPORT, &error) != 0;
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn) {
        raise(_document->source, error);
    }
    return bitmap;
}

} // namespace bake
