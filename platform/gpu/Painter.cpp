#include "platform/gpu/Painter.hpp"

#include "platform/gpu/Canvas.hpp"
#include "platform/gpu/DrawList.hpp"
#include "platform/gpu/Surface.hpp"
#include "platform/gpu/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::gpu {
namespace {

constexpr Pixel OPAQUE = 0xFF000000;
constexpr Rect UNIT_SQUARE{0, 0, 1, 1};

/// In pixels, beyond any target: how far a recording reaches.
constexpr double EVERYWHERE = 1 << 24;

/// Blending is left out only for this share of the target: a smaller opaque area is not worth its draw calls.
constexpr double MIN_UNBLENDED_SHARE = 0.25;

/// An upright quad that would read at least this many texels to a pixel, along both of its sides, wishes to read the
/// half-size copy of its surface instead, at 0.9 or more: hardly magnified. Reading its bones and its backdrop at 1.84
/// texels to the pixel, the museum took a quarter longer on software GL when the machine's memory was busy.
constexpr double HALF_SIZE_FROM = 1.8;
/// A turned quad's edges soften more, so it waits until it would read the copy at no less than one to one.
constexpr double TURNED_HALF_SIZE_FROM = 2.4;
/// A region with fewer texels to a side has no say: it costs little either way, and is often stretched far.
constexpr double SMALLEST_WITH_A_SAY = 16;

Tint premultipliedTint(std::uint32_t rgb, double alpha) {
    const double factor = std::clamp(alpha, 0.0, 1.0);
    const auto scaled = [factor](std::uint32_t channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every quad.
        return static_cast<std::uint8_t>((channel & 0xFF) * factor + 0.5);
    };
    return {scaled(rgb >> 16), scaled(rgb >> 8), scaled(rgb), scaled(0xFF)};
}

Tint multiplied(Tint tint, Pixel colour) {
    const auto channel = [](std::uint8_t factor, Pixel value) {
        return static_cast<std::uint8_t>((factor * (value & 0xFF) + 127) / 255);
    };
    return {channel(tint[0], colour >> 16), channel(tint[1], colour >> 8), channel(tint[2], colour),
            channel(tint[3], colour >> 24)};
}

bool liesInUnitSquare(const TexCoords& texCoords) {
    const auto inside = [](double fraction) { return fraction >= 0 && fraction <= 1; };
    return std::ranges::all_of(texCoords, [&](const Point& point) { return inside(point.x) && inside(point.y); });
}

/// From the unit square to the rectangle.
Matrix onto(const Rect& rect) {
    return {rect.width, 0, 0, rect.height, rect.x, rect.y};
}

Matrix texelsToFractions(const Surface& surface) {
    return Matrix::scaling(1.0 / surface.width(), 1.0 / surface.height());
}

/// Of a quad that `place` leads from the unit square to pixels.
Surface::Wish wishOf(const Texture& texture, const Matrix& place) {
    const Rect& texels = texture.texels();
    if (std::min(texels.width, texels.height) < SMALLEST_WITH_A_SAY) {
        return Surface::Wish::NoSay;
    }
    const double from = place.b == 0 && place.c == 0 ? HALF_SIZE_FROM : TURNED_HALF_SIZE_FROM;
    const double texelsToAPixel =
        std::min(texels.width / std::hypot(place.a, place.b), texels.height / std::hypot(place.c, place.d));
    return texelsToAPixel >= from ? Surface::Wish::HalfSize : Surface::Wish::Whole;
}

TexCoords cornersOf(const Rect& rect) {
    return {rect.topLeft(), Point{rect.right(), rect.y}, Point{rect.x, rect.bottom()},
            Point{rect.right(), rect.bottom()}};
}

/// `place` and `source` lead from the two sets of points to the target and to the surface.
Corners verticesOf(const TexCoords& points, const Matrix& place, const TexCoords& texCoords, const Matrix& source,
                   Tint tint) {
    Corners corners{};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Point pixel = place.apply(points[corner]);
        const Point uv = source.apply(texCoords[corner]);
        corners[corner] = {static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(uv.x),
                           static_cast<float>(uv.y), tint};
    }
    return corners;
}

} // namespace

Painter::Layer::Layer(Painter& painter)
    : _painter(painter),
      _surface(painter._device.takeScratch(painter._state.target.width, painter._state.target.height)) {}

Painter::Layer::~Layer() {
    _painter.flush(); // Quads may be waiting that show this surface.
    _painter._device.returnScratch();
}

Painter::State Painter::Layer::begin(const Rect& area) {
    const State outer = _painter._state;
    _painter.flush();
    _painter._bareBackground.reset();
    const Target target = _surface.target();
    _painter.setState({target, target.area()});
    _painter.setClip(_painter.visiblePart(area));
    _painter._device.clear(target, _painter.clip(), 0);
    return outer;
}

Painter::Painter(Device& device, const Target& target)
    : _device(device), _state{target, target.area()}, _list(device.drawList()) {
    _list.clear();
    _device.pictureList().clear();
}

void Painter::fillBackground(std::uint32_t rgb) {
    _bareBackground = OPAQUE | rgb;
    _background = {_state.target, *_bareBackground};
}

void Painter::drawObject(DisplayObject& object, const Matrix& matrix, double alpha) {
    if (isRecording() && (object.mask() || object.filter())) {
        _isRecordingSpoilt = true; // Either would draw at once, on a layer.
        return;
    }
    const Rect outerClip = clip();
    if (object.clipRect()) {
        setClip(matrix.apply(*object.clipRect()));
    }
    if (object.mask()) {
        drawMasked(object, matrix, alpha);
    } else {
        drawFiltered(object, matrix, alpha);
    }
    setState({_state.target, outerClip});
}

void Painter::drawQuad(const Texture& texture, const Matrix& matrix, const QuadStyle& style, Blend blend) {
    const Matrix place = onto(texture.trim()).then(matrix);
    const Rect bounds = place.apply(UNIT_SQUARE);
    Surface& surface = texture.surface();
    if (!(style.alpha > 0) || !bounds.intersects(clip()) || !surface.isDrawable()) {
        return;
    }
    const bool readsHalfSize = surface.readsHalfSize(_device.frame(), wishOf(texture, place));
    Surface& page = readsHalfSize ? *surface.halfSize() : surface;
    const Matrix source =
        onto(readsHalfSize ? texture.halfSizeTexels() : texture.texels()).then(texelsToFractions(page));
    const Tint tint = premultipliedTint(style.colour, style.alpha);
    if (const auto colour =
            _colours == nullptr && liesInUnitSquare(style.texCoords) ? texture.flatColour() : std::nullopt) {
        const bool mayBeSampled = tint == NO_TINT && blend == Blend::Over && style.texCoords == WHOLE_TEXTURE;
        drawFlat(place, multiplied(tint, *colour), blend, mayBeSampled ? &page : nullptr, source);
        return;
    }
    const Material material{&page, blend, _colours};
    _bareBackground.reset();

    const bool isUpright = place.b == 0 && place.c == 0 && style.texCoords == WHOLE_TEXTURE;
    const std::optional<Matrix> fromPixels = isUpright ? place.inverse() : std::nullopt;
    if (!fromPixels) {
        if (const PixelBox box = PixelBox::touchedBy(bounds.intersected(clip())); !box.isEmpty()) {
            _list.addTurned({material, pixelsOf(clip())},
                            verticesOf(WHOLE_TEXTURE, place, style.texCoords, source, tint), box);
        }
        return;
    }
    const PixelBox box = pixelsOf(bounds);
    const bool mayHide =
        blend == Blend::Over && _colours == nullptr && tint == NO_TINT && box.area() >= Cover::SMALLEST_AREA;
    const PixelBox opaque =
        mayHide ? pixelsOf(place.apply(texture.opaqueCore(readsHalfSize))).intersected(box) : PixelBox{};
    const Matrix toSurface = fromPixels->then(source);
    if (opaque.area() < MIN_UNBLENDED_SHARE * _state.target.width * _state.target.height) {
        addUpright(material, box, toSurface, tint, opaque);
        return;
    }
    addUpright({&page, Blend::Replace}, opaque, toSurface, tint, opaque);
    for (const PixelBox& rim : box.around(opaque)) {
        addUpright(material, rim, toSurface, tint);
    }
}

// The picture is one colour, so the tint alone gives it, and a texture need not be read.
void Painter::drawFlat(const Matrix& place, Tint colour, Blend blend, Surface* surface, const Matrix& source) {
    const bool isOpaque = colour[3] == 0xFF;
    if (blend != Blend::Replace && colour == Tint{}) {
        return; // It shows nothing.
    }
    _bareBackground.reset();
    const Material material{.surface = nullptr, .blend = blend == Blend::Over && isOpaque ? Blend::Replace : blend};
    if (place.b != 0 || place.c != 0) {
        if (const PixelBox box = PixelBox::touchedBy(place.apply(UNIT_SQUARE).intersected(clip())); !box.isEmpty()) {
            _list.addTurned({material, pixelsOf(clip())}, verticesOf(WHOLE_TEXTURE, place, WHOLE_TEXTURE, {}, colour),
                            box);
        }
        return;
    }
    const PixelBox box = pixelsOf(place.apply(UNIT_SQUARE));
    const std::optional<Matrix> fromPixels = place.inverse();
    if (box.isEmpty() || !fromPixels) {
        return;
    }
    const bool hides = material.blend == Blend::Replace && box.area() >= Cover::SMALLEST_AREA;
    const TexCoords corners = cornersOf(box.rect());
    const Corners flat = verticesOf(corners, Matrix{}, corners, Matrix{}, colour);
    const DrawList::State state{material, pixelsOf(clip())};
    if (surface == nullptr) {
        _list.addUpright(state, flat, box, hides ? box : PixelBox{});
        return;
    }
    const Corners sampled = verticesOf(corners, Matrix{}, corners, fromPixels->then(source), NO_TINT);
    _list.addFlat(state, flat, {{surface, Blend::Over}, state.clip}, sampled, box, hides ? box : PixelBox{});
}

void Painter::drawLayer(const Material& material, const Rect& area, std::uint32_t tint, double alpha) {
    _bareBackground.reset();
    addUpright(material, pixelsOf(area), texelsToFractions(*material.surface), premultipliedTint(tint, alpha));
}

Painter::Recording Painter::beginRecording() {
    if (_isRecording) {
        throw std::logic_error("[Painter.record] Recordings do not nest");
    }
    _isRecording = true;
    _isRecordingSpoilt = false;
    const Recording recording{_state, _list.size()};
    _state.clip = Rect::fromEdges(-EVERYWHERE, -EVERYWHERE, EVERYWHERE, EVERYWHERE);
    return recording;
}

bool Painter::endRecording(const Recording& recording, std::vector<RecordedQuad>& into) {
    _isRecording = false;
    _state = recording.outer;
    _list.takeFrom(recording.firstQuad, into);
    return !_isRecordingSpoilt;
}

void Painter::replay(std::span<const RecordedQuad> quads, int moveX, int moveY) {
    const PixelBox clipBox = pixelsOf(clip());
    for (const RecordedQuad& quad : quads) {
        _list.addRecorded(quad, moveX, moveY, clipBox);
    }
    if (!quads.empty()) {
        _bareBackground.reset();
    }
}

void Painter::drawPicture(Surface& surface, const PixelBox& area, std::span<const RecordedQuad> quads, int moveX,
                          int moveY) {
    _areaPictured += area.area();
    // The quads of one surface's pictures are drawn together, so they wait for it; those of the last one follow.
    if (!_pictures.empty() && _pictures.back().surface != &surface) {
        drawPictures();
    }
    _pictures.push_back({&surface, area});
    DrawList& list = _device.pictureList();
    for (const RecordedQuad& quad : quads) {
        list.addRecorded(quad, moveX, moveY, area);
    }
}

void Painter::drawPictures() {
    if (_pictures.empty()) {
        return;
    }
    Surface& surface = *_pictures.front().surface;
    const Target target = surface.target();
    for (const Picture& picture : _pictures) {
        _device.clear(target, picture.area.rect(), 0);
    }
    _pictures.clear();
    _device.pictureList().draw(_device, target);
}

void Painter::showPicture(Surface& surface, const PixelBox& area, int left, int top, std::span<const PixelBox> opaque) {
    const PixelBox box =
        PixelBox{left, top, left + area.right - area.left, top + area.bottom - area.top}.intersected(pixelsOf(clip()));
    if (box.isEmpty()) {
        return;
    }
    _bareBackground.reset();
    // The largest opaque box goes with the picture; the others hide what lies behind it without drawing.
    const auto largest =
        std::ranges::max_element(opaque, {}, [&box](const PixelBox& part) { return part.intersected(box).area(); });
    for (auto part = opaque.begin(); part != opaque.end(); ++part) {
        if (part != largest) {
            _list.addHider(part->intersected(box));
        }
    }
    const Matrix toSurface = Matrix::translation(area.left - left, area.top - top).then(texelsToFractions(surface));
    const PixelBox hiding = largest == opaque.end() ? PixelBox{} : largest->intersected(box);
    addUpright({&surface, Blend::Over}, box, toSurface, NO_TINT, hiding.isEmpty() ? PixelBox{} : hiding);
}

void Painter::flush() {
    drawPictures();
    if (const auto background = std::exchange(_background, std::nullopt)) {
        _device.clear(background->target, background->target.area(), background->colour);
    }
    _drawCalls += _list.draw(_device, _state.target);
}

void Painter::setClip(const Rect& clip) {
    const Rect rounded =
        Rect::fromEdges(std::round(clip.x), std::round(clip.y), std::round(clip.right()), std::round(clip.bottom()));
    setState({_state.target, rounded.intersected(_state.clip)});
}

Rect Painter::visiblePart(const Rect& area) const {
    return Rect::fromEdges(std::floor(area.x), std::floor(area.y), std::ceil(area.right()), std::ceil(area.bottom()))
        .intersected(clip());
}

void Painter::setState(const State& state) {
    if (state.target.framebuffer != _state.target.framebuffer) {
        flush();
    }
    _state = state;
}

void Painter::drawMasked(DisplayObject& object, const Matrix& matrix, double alpha) {
    DisplayObject& mask = *object.mask();
    const Matrix maskMatrix = object.maskMatrix().then(matrix);
    const Rect area = visiblePart(mask.boundsAfter(maskMatrix));
    if (area.isEmpty()) {
        return;
    }
    // On a bare background, as in a screen change, painting over what should not show is far cheaper than layers.
    auto* canvas = dynamic_cast<Canvas*>(&mask);
    if (const auto background = _bareBackground; background && canvas != nullptr) {
        setClip(area);
        drawFiltered(object, matrix, alpha);
        canvas->paintAround(*this, maskMatrix, *background);
        return;
    }
    Layer shape(*this);
    Layer content(*this);
    shape.fill(area, [&] { mask.paint(*this, maskMatrix, 1); });
    content.fill(area, [&] { drawFiltered(object, matrix, alpha); });
    drawLayer({.surface = &content.surface(), .mask = &shape.surface()}, area);
}

void Painter::drawFiltered(DisplayObject& object, const Matrix& matrix, double alpha) {
    if (object.filter()) {
        object.filter()->paint(*this, object, matrix, alpha);
    } else {
        object.paint(*this, matrix, alpha);
    }
}

void Painter::addUpright(const Material& material, const PixelBox& box, const Matrix& source, Tint tint,
                         const PixelBox& opaque) {
    if (!box.isEmpty()) {
        const TexCoords corners = cornersOf(box.rect());
        _list.addUpright({material, pixelsOf(clip())}, verticesOf(corners, Matrix{}, corners, source, tint), box,
                         opaque);
    }
}

PixelBox Painter::pixelsOf(const Rect& area) const {
    const Rect visible = area.intersected(clip());
    return visible.isEmpty() ? PixelBox{} : PixelBox::within(visible);
}

} // namespace platform::gpu
