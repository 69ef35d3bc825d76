#include "platform/gpu/Painter.hpp"

#include "platform/gpu/Canvas.hpp"
#include "platform/gpu/Surface.hpp"
#include "platform/gpu/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace platform::gpu {
namespace {

constexpr Pixel OPAQUE = 0xFF000000;
constexpr Rect UNIT_SQUARE{0, 0, 1, 1};
constexpr std::array<std::uint8_t, 4> NO_TINT{255, 255, 255, 255};

/// Blending is left out only for an opaque area of this many pixels: a smaller one is not worth its draw calls.
constexpr double MIN_UNBLENDED_AREA = 256 * 256;

std::array<std::uint8_t, 4> premultipliedTint(std::uint32_t rgb, double alpha) {
    const double factor = std::clamp(alpha, 0.0, 1.0);
    const auto scaled = [factor](std::uint32_t channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every quad.
        return static_cast<std::uint8_t>((channel & 0xFF) * factor + 0.5);
    };
    return {scaled(rgb >> 16), scaled(rgb >> 8), scaled(rgb), scaled(0xFF)};
}

/// From the unit square to the rectangle.
Matrix onto(const Rect& rect) {
    return {rect.width, 0, 0, rect.height, rect.x, rect.y};
}

Matrix texelsToFractions(const Surface& surface) {
    return Matrix::scaling(1.0 / surface.width(), 1.0 / surface.height());
}

TexCoords cornersOf(const Rect& rect) {
    return {rect.topLeft(), Point{rect.right(), rect.y}, Point{rect.x, rect.bottom()},
            Point{rect.right(), rect.bottom()}};
}

std::array<Point, 4> mapped(const TexCoords& points, const Matrix& matrix) {
    return {matrix.apply(points[0]), matrix.apply(points[1]), matrix.apply(points[2]), matrix.apply(points[3])};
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
    : _device(device), _state{target, target.area()}, _vertices(device.vertexStore()) {
    _vertices.clear();
}

void Painter::fillBackground(std::uint32_t rgb) {
    _bareBackground = OPAQUE | rgb;
    _device.clear(_state.target, _state.target.area(), *_bareBackground);
}

void Painter::drawObject(DisplayObject& object, const Matrix& matrix, double alpha) {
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
    Surface& surface = texture.surface();
    if (!(style.alpha > 0) || !place.apply(UNIT_SQUARE).intersects(clip()) || !surface.isDrawable()) {
        return;
    }
    const Matrix source = onto(texture.texels()).then(texelsToFractions(surface));
    const Material material{&surface, blend, _colours};
    const Tint tint = premultipliedTint(style.colour, style.alpha);

    // Only an upright quad can be cut into parts that meet without cracks.
    const bool isPlain = place.b == 0 && place.c == 0 && blend == Blend::Over && _colours == nullptr &&
                         tint == NO_TINT && style.texCoords == WHOLE_TEXTURE;
    if (isPlain && !texture.opaqueCore().isEmpty()) {
        const Rect core = place.apply(texture.opaqueCore()).intersected(clip());
        if (core.width * core.height >= MIN_UNBLENDED_AREA) {
            drawAroundCore(material, place, source, texture.opaqueCore());
            return;
        }
    }
    add(material, mapped(WHOLE_TEXTURE, place), source, style.texCoords, tint);
}

void Painter::drawLayer(const Material& material, const Rect& area, std::uint32_t tint, double alpha) {
    addPart(material, Matrix{}, texelsToFractions(*material.surface), area, premultipliedTint(tint, alpha));
}

void Painter::flush() {
    if (_vertices.empty()) {
        return;
    }
    _device.draw(_state.target, _state.clip, _material, _vertices, _tinted);
    _vertices.clear();
    _tinted = false;
    ++_drawCalls;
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
    if (state.clip != _state.clip || state.target.framebuffer != _state.target.framebuffer) {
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

void Painter::drawAroundCore(const Material& material, const Matrix& place, const Matrix& source, const Rect& core) {
    addPart({material.surface, Blend::Replace}, place, source, core, NO_TINT);
    addPart(material, place, source, Rect::fromEdges(0, 0, 1, core.y), NO_TINT);
    addPart(material, place, source, Rect::fromEdges(0, core.y, core.x, core.bottom()), NO_TINT);
    addPart(material, place, source, Rect::fromEdges(core.right(), core.y, 1, core.bottom()), NO_TINT);
    addPart(material, place, source, Rect::fromEdges(0, core.bottom(), 1, 1), NO_TINT);
}

void Painter::addPart(const Material& material, const Matrix& place, const Matrix& source, const Rect& part,
                      Tint tint) {
    if (place.apply(part).intersects(clip())) {
        add(material, mapped(cornersOf(part), place), source, cornersOf(part), tint);
    }
}

void Painter::add(const Material& material, const std::array<Point, 4>& corners, const Matrix& source,
                  const TexCoords& texCoords, Tint tint) {
    if (material != _material || _vertices.size() == Device::MAX_QUADS * 4) {
        flush();
        _material = material;
    }
    _bareBackground.reset();
    _tinted = _tinted || tint != NO_TINT;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Point uv = source.apply(texCoords[corner]);
        _vertices.push_back({static_cast<float>(corners[corner].x), static_cast<float>(corners[corner].y),
                             static_cast<float>(uv.x), static_cast<float>(uv.y), tint});
    }
}

} // namespace platform::gpu
