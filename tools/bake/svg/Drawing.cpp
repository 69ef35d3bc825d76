#include "tools/bake/svg/Drawing.hpp"

#include "tools/bake/source/Words.hpp"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

namespace bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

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

/// librsvg measures filtered shapes by painting them on its viewport, which cuts off what lies outside.
std::string withoutFilters(std::string markup) {
    for (const std::string_view use : {"filter=\"", "filter:"}) {
        for (auto at = markup.find(use); at != std::string::npos; at = markup.find(use, at + use.size())) {
            markup.insert(at, "no-");
        }
    }
    return markup;
}

std::string documentText(const std::string& markup, const platform::Rect& area, double width, double height) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
        R"(viewBox="{} {} {} {}" preserveAspectRatio="none" overflow="visible" stroke-linejoin="round" )"
        R"(stroke-linecap="round" font-family="Dosis" font-weight="800">{}</svg>)",
        width, height, area.x, area.y, area.width, area.height, markup);
}

/// A document that shows `area` in the viewport. Translucent and filtered groups are drawn only inside the viewport,
/// so it has to be the very canvas; that is why each picture has a document of its own.
Handle load(const std::string& markup, const platform::Rect& area, const RsvgRectangle& viewport, const Where& source) {
    const std::string text = documentText(markup, area, viewport.width, viewport.height);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    if (!handle) {
        raise(source, error);
    }
    return handle;
}

} // namespace

Drawing::Drawing(std::string markup, Where source) : _markup(std::move(markup)), _source(std::move(source)) {
    if (_markup.find("<feDropShadow") != std::string::npos) {
        throw ArtError(_source, "feDropShadow makes a drawing vanish; blur, offset and merge instead");
    }
}

platform::Rect Drawing::bounds() const {
    // Shapes are measured whether or not they lie inside it.
    constexpr RsvgRectangle VIEWPORT{0, 0, 16, 16};
    const Handle handle = load(withoutFilters(_markup), {0, 0, VIEWPORT.width, VIEWPORT.height}, VIEWPORT, _source);
    RsvgRectangle ink{};
    RsvgRectangle outlines{};
    GError* error = nullptr;
    if (rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &VIEWPORT, &ink, &outlines, &error) == 0) {
        raise(_source, error);
    }
    const platform::Rect bounds{ink.x, ink.y, ink.width, ink.height};
    const double reach = filterReach(_markup);
    return bounds.isEmpty() ? platform::Rect{} : bounds.inflated(reach, reach);
}

std::string Drawing::document(const platform::Rect& area, int width, int height) const {
    // Parsed once here, so that what does not draw here is not written either.
    static_cast<void>(load(_markup, area, {0, 0, static_cast<double>(width), static_cast<double>(height)}, _source));
    return documentText(_markup, area, width, height);
}

platform::Bitmap Drawing::render(const platform::Rect& area, int width, int height) const {
    platform::Bitmap bitmap(width, height);
    if (bitmap.isEmpty() || area.isEmpty()) {
        return bitmap;
    }
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const Handle handle = load(_markup, area, viewport, _source);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels().data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * int{sizeof(platform::Pixel)});
    cairo_t* canvas = cairo_create(surface);
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), canvas, &viewport, &error) != 0;
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn) {
        raise(_source, error);
    }
    return bitmap;
}

} // namespace bake
