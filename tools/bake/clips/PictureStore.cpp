/*
 * Collects requests for drawings at various densities and turns them into as few images as the
 * sharing range allows. request() files the markup and its window under one index and notes the
 * density; raster() later picks the density that serves the ticket, draws the picture on first use
 * and keeps the result. The choice depends on all densities noted so far, so a request that comes
 * after raster() could change it and leave an image that nothing else shares.
 */
#include "tools/bake/clips/PictureStore.hpp"

#include "platform/classic/Drawing.hpp"
#include "tools/bake/atlas/Packing.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using platform::Bitmap;
using platform::Matrix;
using platform::Point;
using platform::Rect;

/// A use takes the texels of a larger one up to this many times its own need.
constexpr double SHARING_RANGE = 1.7;
constexpr double LEAST_DENSITY = 1e-4;
// An image has to fit on one page with a gutter on both sides.
constexpr int LARGEST_IMAGE = PAGE_SIZE - 2 * GUTTER;
/// Clipped shapes are measured whole, so the canvas may have to be larger than the image.
constexpr int LARGEST_CANVAS = 8192;
constexpr double NOISE = 1e-3;

// True if texels at the offered density will do for the needed one, on both axes. An offer of 3
// serves a need of 2, whose upper bound is 3.4, but not one of 1.7, whose bound is 2.89.
bool serves(Point offered, Point needed) {
    const auto isNear = [](double high, double low) { return high >= low - NOISE && high <= low * SHARING_RANGE; };
    return isNear(offered.x, needed.x) && isNear(offered.y, needed.y);
}

/// The density at which `needed` is drawn when, from the largest down, each is served by an earlier one if it can be.
Point sharedDensity(std::vector<Point> densities, Point needed) {
    std::ranges::sort(densities, std::greater{}, [](Point each) { return std::pair(each.x * each.y, each.x); });
    std::vector<Point> drawn;
    for (const Point density : densities) {
        if (std::ranges::none_of(drawn, [density](Point each) { return serves(each, density); })) {
            drawn.push_back(density);
        }
    }
    // `needed` has to be among `densities`: then it was either drawn or served by one that was,
    // and the search always finds something. Of 3, 2 and 1, the 3 is drawn and serves 2, while 1
    // is drawn for itself.
    return *std::ranges::find_if(drawn, [needed](Point each) { return serves(each, needed); });
}

void checkSize(double width, double height, int limit, const Where& source) {
    if (width > limit || height > limit) {
        throw ArtError(source, fmt::format("this image would be {:.0f} by {:.0f} texels, and {} is the limit: "
                                           "tile it, slice it or lower its quality",
                                           width, height, LARGEST_IMAGE));
    }
}

PictureStore::Raster rasteriseWindow(const Drawing& drawing, const Rect& window, Point density, const Where& source) {
    // The noise keeps a width such as 100.0000001 from taking another texel.
    const double width = std::max(2.0, std::ceil(window.width * density.x - NOISE));
    const double height = std::max(2.0, std::ceil(window.height * density.y - NOISE));
    checkSize(width, height, LARGEST_IMAGE, source);
    Bitmap texels = drawing.render(window, static_cast<int>(width), static_cast<int>(height));
    if (platform::classic::visibleBounds(texels).isEmpty()) {
        return {};
    }
    // Stretches the texels over exactly the window, even where their count was rounded: 11 texels
    // over 10.5 units are 10.5 / 11 units wide each.
    return {std::make_shared<Bitmap>(std::move(texels)),
            Matrix::scaling(window.width / width, window.height / height).then(Matrix::translation(window.x, window.y)),
            source};
}

PictureStore::Raster rasteriseWhole(const Drawing& drawing, Point density, const Where& source) {
    const Rect bounds = Matrix::scaling(density.x, density.y).apply(drawing.bounds());
    if (bounds.isEmpty()) {
        return {};
    }
    // Rounded outwards to whole texels, with one more on each side for the clear rim: ink from 3.2
    // to 7.6 gives a canvas from 2 to 9.
    const Rect canvas = Rect::fromEdges(std::floor(bounds.x), std::floor(bounds.y), std::ceil(bounds.right()),
                                        std::ceil(bounds.bottom()))
                            .inflated(1, 1);
    checkSize(canvas.width, canvas.height, LARGEST_CANVAS, source);
    const Matrix toUnits = Matrix::scaling(1 / density.x, 1 / density.y);
    const Bitmap whole =
        drawing.render(toUnits.apply(canvas), static_cast<int>(canvas.width), static_cast<int>(canvas.height));

    const Rect visible = platform::classic::visibleBounds(whole);
    if (visible.isEmpty()) {
        return {};
    }
    const Rect kept = visible.inflated(1, 1);
    checkSize(kept.width, kept.height, LARGEST_IMAGE, source);
    // The matrix leads from a texel of the cut image to its place on the canvas, then to the texel
    // grid of the drawing, and from there to units.
    return {std::make_shared<Bitmap>(whole.cropped(static_cast<int>(kept.x), static_cast<int>(kept.y),
                                                   static_cast<int>(kept.width), static_cast<int>(kept.height))),
            Matrix::translation(canvas.x + kept.x, canvas.y + kept.y).then(toUnits), source};
}

} // namespace

PictureStore::Ticket PictureStore::request(const std::string& markup, const std::optional<Rect>& window, Point density,
                                           const Where& source) {
    const Rect area = window.value_or(Rect{});
    // Two requests are the same picture if window and markup agree; one without a window counts as
    // four zeros. The first of them gives the source that errors name.
    const auto [entry, isNew] = _indices.try_emplace(
        fmt::format("{} {} {} {} {}", area.x, area.y, area.width, area.height, markup), _pictures.size());
    if (isNew) {
        _pictures.push_back({markup, window, source, {}, {}});
    }
    // Kept above 0, because rasteriseWhole() divides by the density and a density has to serve
    // itself in serves().
    const Ticket ticket{entry->second, {std::max(density.x, LEAST_DENSITY), std::max(density.y, LEAST_DENSITY)}};
    std::vector<Point>& densities = _pictures[ticket.picture].densities;
    if (std::ranges::find(densities, ticket.density) == densities.end()) {
        densities.push_back(ticket.density);
    }
    return ticket;
}

const PictureStore::Raster& PictureStore::raster(const Ticket& ticket) {
    Picture& picture = _pictures[ticket.picture];
    const Point density = sharedDensity(picture.densities, ticket.density);
    auto known = picture.rasters.find({density.x, density.y});
    if (known == picture.rasters.end()) {
        known = picture.rasters.emplace(std::pair(density.x, density.y), rasterise(picture, density)).first;
    }
    // The reference outlives later calls, since neither the deque nor the map moves its elements
    // when it grows at the end or gains an entry.
    return known->second;
}

PictureStore::Raster PictureStore::rasterise(const Picture& picture, Point density) {
    const Drawing drawing(picture.markup, picture.source);
    return picture.window ? rasteriseWindow(drawing, *picture.window, density, picture.source)
                          : rasteriseWhole(drawing, density, picture.source);
}

} // namespace bake
