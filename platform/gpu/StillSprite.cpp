#include "platform/gpu/StillSprite.hpp"

#include "platform/gpu/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace platform::gpu {
namespace {

/// Fewer quads than this are not worth a picture, and the draw call that it may cost.
constexpr std::size_t FEWEST_IN_A_PICTURE = 4;
/// A picture is drawn wherever its box is, so its quads must fill the box at least this many times over to be worth
/// one.
constexpr double LEAST_OVERLAP = 1.25;

/// Of the target: the pictures made in one frame cover no more, unless one alone does, so that a screen full of them
/// makes them over a few frames, none of which takes much longer than the others. Making one costs its quads once
/// more.
constexpr double MOST_PICTURED_IN_A_FRAME = 0.125;

/// In pixels: software GL fills a larger quad of one colour faster than it would read it from a picture, as a veil.
constexpr int LARGEST_FLAT_IN_A_PICTURE = 128 * 128;

/// Whether the quad may be drawn from a picture: whether drawing it into a transparent one, and that over the target,
/// gives what drawing it gives, and costs no more.
bool mayBePictured(const RecordedQuad& quad) {
    const Material& material = quad.state.material;
    return material.blend != Blend::Add && material.mask == nullptr &&
           !(material.isFlat() && quad.box.area() >= LARGEST_FLAT_IN_A_PICTURE);
}

PixelBox united(const PixelBox& one, const PixelBox& other) {
    if (one.isEmpty()) {
        return other;
    }
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

PixelBox moved(const PixelBox& box, int x, int y) {
    return {box.left + x, box.top + y, box.right + x, box.bottom + y};
}

} // namespace

StillSprite::StillSprite(std::shared_ptr<PicturePage> page) : _hasOwnPage(page == nullptr), _page(std::move(page)) {}

void StillSprite::dispose() {
    if (_hasOwnPage) {
        _page.reset();
    }
    _first = _end = 0;
    _recorded.clear();
    Sprite::dispose();
}

void StillSprite::paint(Painter& painter, const Matrix& matrix, double alpha) {
    // Group alpha and a child's own differ wherever children overlap; a colour matrix would apply twice.
    if (painter.isRecording() || alpha < 1 || painter.colours() != nullptr) {
        Sprite::paint(painter, matrix, alpha);
        return;
    }
    if (painter.visiblePart(boundsAfter(matrix)).isEmpty()) {
        return;
    }
    const int moveX = static_cast<int>(std::lround(matrix.tx));
    const int moveY = static_cast<int>(std::lround(matrix.ty));
    const Matrix unmoved{matrix.a, matrix.b, matrix.c, matrix.d, 0, 0};
    _latest.clear();
    if (!painter.record(_latest, [&] { Sprite::paint(painter, unmoved, 1); })) {
        _first = _end = 0;
        _recorded.clear();
        Sprite::paint(painter, matrix, alpha);
        return;
    }

    bool isPictureStill = _end > _first && _end <= _latest.size();
    for (std::size_t quad = _first; isPictureStill && quad < _end; ++quad) {
        isPictureStill = isStill(quad);
    }
    isPictureStill = isPictureStill && _page->use(_place, painter.frame());
    if (!isPictureStill) {
        _first = _end = 0;
        const auto [first, end, area] = bestRun();
        const double most = MOST_PICTURED_IN_A_FRAME * painter.clip().width * painter.clip().height;
        const int pictured = painter.areaPictured();
        if (end > first && (pictured == 0 || pictured + area <= most)) {
            drawPicture(painter, first, end);
        }
    }
    const std::span quads(_latest);
    if (_end > _first) {
        painter.replay(quads.first(_first), moveX, moveY);
        _hiding.clear();
        for (const PixelBox& box : _opaque) {
            _hiding.push_back(moved(box, moveX, moveY));
        }
        painter.showPicture(_page->surface(), _place.box, _pictureArea.left + moveX, _pictureArea.top + moveY, _hiding);
        painter.replay(quads.subspan(_end), moveX, moveY);
    } else {
        painter.replay(quads, moveX, moveY);
    }
    std::swap(_latest, _recorded);
}

bool StillSprite::isStill(std::size_t index) const {
    return index < _recorded.size() && _latest[index] == _recorded[index] && mayBePictured(_latest[index]);
}

StillSprite::Run StillSprite::bestRun() const {
    Run best;
    double mostSpared = 0;
    for (std::size_t first = 0; first < _latest.size();) {
        if (!isStill(first)) {
            ++first;
            continue;
        }
        std::size_t end = first;
        PixelBox area{};
        double filled = 0;
        for (; end < _latest.size() && isStill(end); ++end) {
            area = united(area, _latest[end].box);
            filled += _latest[end].box.area();
        }
        const double spared = filled - area.area();
        if (end - first >= FEWEST_IN_A_PICTURE && filled >= LEAST_OVERLAP * area.area() && spared > mostSpared) {
            best = {first, end, area.area()};
            mostSpared = spared;
        }
        first = end;
    }
    return best;
}

void StillSprite::drawPicture(Painter& painter, std::size_t first, std::size_t end) {
    const std::span inPicture = std::span(_latest).subspan(first, end - first);
    PixelBox area{};
    _opaque.clear();
    for (const RecordedQuad& quad : inPicture) {
        area = united(area, quad.box);
        if (!quad.opaque.isEmpty()) {
            _opaque.push_back(quad.opaque);
        }
    }
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (_hasOwnPage && (!_page || _page->surface().width() != width || _page->surface().height() != height)) {
        _page = std::make_shared<PicturePage>(width, height);
    }
    const auto place = _page->take(width, height, painter.frame());
    if (!place) {
        return;
    }
    painter.drawPicture(_page->surface(), place->box, inPicture, place->box.left - area.left,
                        place->box.top - area.top);
    _place = *place;
    _pictureArea = area;
    _first = first;
    _end = end;
}

} // namespace platform::gpu
