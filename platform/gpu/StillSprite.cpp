#include "platform/gpu/StillSprite.hpp"

#include "platform/gpu/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace platform::gpu {
namespace {

/// Fewer quads than this are not worth a picture, and the draw call that it may cost.
constexpr std::size_t FEWEST_IN_A_PICTURE = 4;

/// Whether drawing the quad into a transparent picture, and that over the target, gives what drawing it gives.
bool composesAlike(const RecordedQuad& quad) {
    const Material& material = quad.state.material;
    return material.blend != Blend::Add && material.mask == nullptr;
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
    _quadsInPicture = 0;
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
        _quadsInPicture = 0;
        _recorded.clear();
        Sprite::paint(painter, matrix, alpha);
        return;
    }

    // The lowest quads that are as they were in the frame before, as far as they would look the same in a picture.
    const auto sameUntil = std::ranges::mismatch(_latest, _recorded).in1;
    const auto still =
        static_cast<std::size_t>(std::ranges::find_if_not(_latest.begin(), sameUntil, composesAlike) - _latest.begin());
    if (_quadsInPicture > still || (_quadsInPicture > 0 && !_page->holds(_place))) {
        _quadsInPicture = 0;
    }
    if (_quadsInPicture == 0 && still >= FEWEST_IN_A_PICTURE) {
        drawPicture(painter, still);
    }
    // A picture is drawn once the frame is, so that making one costs no draw call on the way; till then, the quads.
    const std::size_t pictured = painter.frame() > _pictureFrame ? _quadsInPicture : 0;
    if (pictured > 0) {
        _hiding.clear();
        for (const PixelBox& box : _opaque) {
            _hiding.push_back(moved(box, moveX, moveY));
        }
        painter.drawPicture(_page->surface(), _place.box, _pictureArea.left + moveX, _pictureArea.top + moveY, _hiding);
    }
    painter.replay(std::span(_latest).subspan(pictured), moveX, moveY);
    std::swap(_latest, _recorded);
}

void StillSprite::drawPicture(Painter& painter, std::size_t quads) {
    const std::span inPicture = std::span(_latest).first(quads);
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
    if (area.isEmpty()) {
        return;
    }
    if (_hasOwnPage && (!_page || _page->surface().width() != width || _page->surface().height() != height)) {
        _page = std::make_shared<PicturePage>(width, height);
    }
    const auto place = _page->take(width, height);
    if (!place) {
        return;
    }
    painter.drawLater(_page->surface(), place->box, inPicture, place->box.left - area.left, place->box.top - area.top);
    _pictureFrame = painter.frame();
    _place = *place;
    _pictureArea = area;
    _quadsInPicture = quads;
}

} // namespace platform::gpu
