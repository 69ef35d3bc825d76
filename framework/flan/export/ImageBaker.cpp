/*
 * Turns display objects into the bitmaps of an export and fits layers to them. `add` describes an
 * object in bytes, draws it at raw size only if no equal description is known, and files the
 * drawing only if no equal bitmap is. `showAt` collects the largest scale of each image, `finish`
 * redraws the images that need another size, and `fit` adapts layers to the result. The calls must
 * come in that order, since `finish` replaces the collected maxima with the scales that `fit`
 * divides by.
 */
#include "framework/flan/export/ImageBaker.hpp"

#include "platform/classic/Drawing.hpp"
#include "platform/classic/TextField.hpp"
#include "platform/classic/TimelineClip.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace com::pellbrook::flan::exporter {
namespace {

/// An image with a larger share of empty pixels may be a mask that was left in the clip.
constexpr double MASK_EMPTINESS = 0.994;
/// Keeps rounding noise from adding a row of pixels, or from redrawing an image at 1.0000001 times its size.
constexpr double NOISE = 1e-6;
constexpr double LARGEST_SIDE = 16384;

double filterMargin(const classic::DisplayObject& object) {
    double margin = 0;
    for (const classic::Filter& filter : object.filters()) {
        margin = std::max({margin, filter.blurX, filter.blurY});
    }
    return margin;
}

// Crops to the visible pixels plus one on each side, and moves `bounds` to match in the object's
// units. At 2 pixels per unit, a bitmap 100 wide with visible pixels from 10 to 30 is cut to x 9
// and width 22: the left bound moves by 4.5 and the width shrinks by 39. The PNG edge stays
// counted in that move, which is why `fit` can add it to the pivot of trimmed images too.
Bitmap trimmed(const Bitmap& bitmap, Rect& bounds, Point pixelsPerUnit) {
    const Rect kept = classic::visibleBounds(bitmap).inflated(1, 1);
    bounds = {bounds.x + kept.x / pixelsPerUnit.x, bounds.y + kept.y / pixelsPerUnit.y,
              bounds.width - (bitmap.width() - kept.width) / pixelsPerUnit.x,
              bounds.height - (bitmap.height() - kept.height) / pixelsPerUnit.y};
    return bitmap.cropped(static_cast<int>(kept.x), static_cast<int>(kept.y), static_cast<int>(kept.width),
                          static_cast<int>(kept.height));
}

template <typename... Values>
void appendBytes(std::string& text, const Values&... values) {
    (text.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

/// Appends all that decides how the object looks in its own space: equal descriptions mean equal drawings.
void describe(std::string& look, const classic::DisplayObject& object) {
    // Lengths go in ahead of the contents, so that the fields of two different objects cannot run
    // together into the same bytes.
    appendBytes(look, object.contentKey().size(), object.filters().size());
    look += object.contentKey();
    if (object.contentKey().empty()) {
        // Content without a key cannot be compared, so the address makes the object equal only to
        // itself. This needs the object to live until `finish`, or another could take its address.
        appendBytes(look, object.contentBounds().isEmpty() ? 0 : reinterpret_cast<std::uintptr_t>(&object));
    }
    for (const classic::Filter& filter : object.filters()) {
        appendBytes(look, filter.kind, filter.blurX, filter.blurY, filter.quality, filter.colour, filter.alpha,
                    filter.strength);
    }
    const classic::Container* container = object.asContainer();
    appendBytes(look, container ? container->numChildren() : 0);
    if (container) {
        for (const auto& child : container->children()) {
            appendBytes(look, child->matrix(), child->colourTransform(), child->blendMode(), child->isVisible());
            describe(look, *child);
        }
    }
}

void reportIfMask(const FlAnImage& image) {
    const auto pixels = image.raw.pixels();
    const double emptiness = static_cast<double>(std::ranges::count(pixels, 0U)) / static_cast<double>(pixels.size());
    if (emptiness > MASK_EMPTINESS) {
        trace("[FlAnExporter.getImage] POTENTIAL MASK", image.libraryID, emptiness);
    }
}

/// The scale at which to draw along one axis, given the largest seen and the size of the raw drawing's content.
double finalScale(double largest, int rawContent, int maxContent) {
    // An image that is only ever shown at scale 0 keeps its raw size.
    const double wanted = largest < NOISE || std::abs(largest - 1) < NOISE ? 1 : largest;
    // With 800 pixels of content, a limit of 2048 and a wanted scale of 4, 3200 pixels are too
    // many, and the result is 2048 / 800 = 2.56.
    return wanted * rawContent > maxContent ? static_cast<double>(maxContent) / rawContent : wanted;
}

} // namespace

classic::ColourTransform colourUnderAncestors(const classic::DisplayObject& object, bool fullAlpha) {
    classic::ColourTransform colour = object.colourTransform();
    if (fullAlpha) {
        colour.alphaMultiplier = 1;
        colour.alphaOffset = 0;
    }
    // The order runs from the object outwards, because colour transforms with offsets do not
    // commute. An ancestor's opacity still counts when the object's own is dropped.
    for (const classic::DisplayObject* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        colour = colour.then(ancestor->colourTransform());
    }
    return colour;
}

Bitmap drawArea(const classic::DisplayObject& object, Rect& bounds, const DrawSettings& settings) {
    const Point margin = settings.scale * filterMargin(object);
    bounds = (bounds.isEmpty() ? object.bounds() : bounds).inflated(margin.x, margin.y);

    const Point pixelsPerUnit = settings.scale * settings.quality;
    const double edge = settings.pngEdge;
    // Shaving off the noise before rounding up makes 100.00001 give 100 and not 101, while 100.5
    // still gives 101. The edge is added after rounding, once for each side.
    const auto side = [edge](double content) { return std::ceil(content * (1 - NOISE)) + 2 * edge; };
    const Rect area{0, 0, side(bounds.width * pixelsPerUnit.x), side(bounds.height * pixelsPerUnit.y)};
    if (area.isEmpty() || area.width > LARGEST_SIDE || area.height > LARGEST_SIDE) {
        const std::string line = platform::joinWords("[FlAnExporter.drawGraphic] No bitmap for bounds", bounds.x,
                                                     bounds.y, bounds.width, bounds.height, "quality", settings.quality,
                                                     "scale", settings.scale.x, settings.scale.y, "edge", edge);
        trace(line);
        throw std::runtime_error(line);
    }

    Bitmap bitmap = classic::bitmapFor(area);
    // The edge is added last so that the scale does not stretch it. With a left bound of -10, 2
    // pixels per unit and an edge of 1, x = -10 lands on pixel 1 and x = 0 on pixel 21.
    const Matrix toPixels = Matrix::translation(-bounds.x, -bounds.y)
                                .then(Matrix::scaling(pixelsPerUnit.x, pixelsPerUnit.y))
                                .then(Matrix::translation(edge, edge));
    classic::draw(bitmap, object, toPixels, settings.colour, classic::BlendMode::Layer);
    if (settings.trim) {
        return trimmed(bitmap, bounds, pixelsPerUnit);
    }
    return bitmap;
}

ImageBaker::ImageBaker(ImageLibrary& library, const FlAnExportOptions& options)
    : _library(library), _options(options) {}

std::optional<ImageBaker::Use> ImageBaker::add(classic::DisplayObject& object, std::string_view path) {
    const DrawSettings settings{colourUnderAncestors(object, _options.getAllowAlpha(path)),
                                _options.getQuality(path),
                                {_options.scale, _options.scale},
                                _options.pngEdge,
                                _options.getTrim(path)};
    std::string look;
    // The scale and the PNG edge are the same for the whole export, so the key does without them.
    appendBytes(look, settings.colour, settings.quality, settings.trim);
    describe(look, object);

    const auto [entry, isNew] = _usesByLook.try_emplace(std::move(look));
    if (isNew) {
        entry->second = drawAndFile(object, settings);
    }
    // This runs for a known look too, because another path may be the first to ask for it. One
    // such path is enough for the shared image.
    if (entry->second && _options.getOptimiseRotation(path)) {
        _library[entry->second->libraryID].angleOptimised = true;
    }
    return entry->second;
}

std::optional<ImageBaker::Use> ImageBaker::drawAndFile(classic::DisplayObject& object, const DrawSettings& settings) {
    Rect bounds = object.bounds();
    // `drawArea` would take empty bounds as a request for the whole object, so they are caught
    // here.
    if (bounds.isEmpty()) {
        return std::nullopt;
    }
    if (const auto* field = dynamic_cast<const classic::TextField*>(&object)) {
        trace("[FlAnExporter.getImage]", field->text());
    }
    Bitmap raw = drawArea(object, bounds, settings);
    const Point origin = -bounds.topLeft() * settings.quality * _options.scale;

    std::vector<int>& sameSize = _imagesBySize[{raw.width(), raw.height()}];
    const auto equal = std::ranges::find_if(sameSize, [&](int id) { return _library[id].raw == raw; });
    if (equal != sameSize.end()) {
        return Use{*equal, settings.quality, origin - _sources.at(*equal).origin};
    }

    const int id = static_cast<int>(_library.size());
    const auto* clip = dynamic_cast<const classic::TimelineClip*>(&object);
    sameSize.push_back(id);
    _sources.emplace(id, Source{&object, clip ? clip->currentFrame() : 0, object.filters(), settings, origin});
    // Braced initialisers run from left to right, so the first `raw` is read before the move gives
    // the bitmap away.
    _library.push_back({id, raw, std::move(raw), settings.quality, bounds});
    if (FlAnExporter::checkForMasks) {
        reportIfMask(_library.back());
    }
    return Use{id, settings.quality, {}};
}

// The scale of an axis is the length of its transformed unit vector, whatever the rotation: a = 3
// and b = 4 count as 5.
void ImageBaker::showAt(int libraryID, const Matrix& matrix) {
    FlAnImage& image = _library[libraryID];
    image.maxScaleX = std::max(image.maxScaleX, std::hypot(matrix.a, matrix.b));
    image.maxScaleY = std::max(image.maxScaleY, std::hypot(matrix.c, matrix.d));
}

void ImageBaker::finish() {
    for (const auto& [id, source] : _sources) {
        finish(_library[id], source);
    }
}

void ImageBaker::finish(FlAnImage& image, const Source& source) const {
    const int border = 2 * (source.settings.trim ? 1 : _options.pngEdge);
    image.maxScaleX = finalScale(image.maxScaleX, image.raw.width() - border, FlAnExporter::maxWidth);
    image.maxScaleY = finalScale(image.maxScaleY, image.raw.height() - border, FlAnExporter::maxHeight);
    // An exact comparison works because `finalScale` returns a plain 1 for scales within the
    // noise. The raw drawing then serves as the final one.
    if (image.maxScaleX == 1 && image.maxScaleY == 1) {
        return;
    }

    if (auto* clip = dynamic_cast<classic::TimelineClip*>(source.object)) {
        clip->gotoAndStop(source.frame);
    }
    const classic::Filters currentFilters = source.object->filters();
    source.object->setFilters(source.filters);
    DrawSettings settings = source.settings;
    settings.scale = Point{image.maxScaleX, image.maxScaleY} * _options.scale;
    // Emptied so that `drawArea` starts from the object's own bounds. Those of the raw drawing
    // have already been through the filter margin and the trimming.
    image.bounds = {};
    image.image = drawArea(*source.object, image.bounds, settings);
    source.object->setFilters(currentFilters);
}

// Call this once for each layer, as it divides the matrix in place, and after `finish`, which
// turns a largest scale of 0 into 1. With an origin at 15, a shift of 5, a scale of 2 and an edge
// of 1, the pivot is (15 + 5) * 2 + 1 = 41. A matrix value of 2 at quality 2 becomes 2 / (2 * 2) =
// 0.5.
void ImageBaker::fit(FlAnLayer& layer, const Use& use) const {
    const FlAnImage& image = _library[use.libraryID];
    const Point origin = -image.bounds.topLeft() * image.quality * _options.scale + use.originShift;
    layer.pivotX = origin.x * image.maxScaleX + _options.pngEdge;
    layer.pivotY = origin.y * image.maxScaleY + _options.pngEdge;
    layer.matrix.a /= image.maxScaleX * use.quality;
    layer.matrix.b /= image.maxScaleX * use.quality;
    layer.matrix.c /= image.maxScaleY * use.quality;
    layer.matrix.d /= image.maxScaleY * use.quality;
}

} // namespace com::pellbrook::flan::exporter
