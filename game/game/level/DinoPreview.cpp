/*
 * Shows a second view of the dinosaur under construction by painting the live objects into a
 * texture on a sliding panel. Drawing is split in two: a call during the tick notes what to paint
 * and updates the worth, and the painting waits for the display's signal before a frame is drawn.
 * The noted objects are shared, so they stay alive until then, and a later call before the frame
 * replaces them.
 */
#include "game/game/level/DinoPreview.hpp"

#include "framework/texture/TextureManager.hpp"
#include "game/game/world/WorldLayout.hpp"
#include "platform/gpu/Display.hpp"

#include <algorithm>

namespace com::marrowjet::haf {
namespace {

constexpr double SHOWN_Y = world::ALLEY_LENGTH;
constexpr double HIDING_Y = SHOWN_Y + 500;
constexpr double HIDDEN_Y = SHOWN_Y + 600;
constexpr Seconds SLIDE_TIME{0.3};

constexpr int TEXTURE_SIZE = 1000;
constexpr double TEXTURE_SCALE = 0.72;
// The texture is 1000 * 0.72 = 720 wide on the panel, so it spans -360 to 360 and its middle lies
// at x 0.
constexpr Point TEXTURE_PLACE{-360, 0};

constexpr double ART_SCALE = 0.5;
constexpr double CAPTION_ALPHA = 0.7;
constexpr Point BACK_PLACE{-375, 180};
constexpr Point WORTH_PLACE{-125, 206};
constexpr Point DIGIT_PLACE{-15, 206};
constexpr Point POINTS_PLACE{15, 206};
constexpr int HIGHEST_WORTH = 9;

gpu::TexturePtr art(std::string_view name) {
    return texture::TextureManager::getTextureFromAtlasByName("background", name);
}

} // namespace

DinoPreview::DinoPreview() : _secondDinoTexture(std::make_shared<gpu::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE)) {
    const auto addImage = [this](gpu::TexturePtr texture, Point place, double scale, double alpha) {
        auto image = add<gpu::Image>(std::move(texture));
        image->setPosition(place);
        image->setScale(scale);
        image->setAlpha(alpha);
        return image;
    };
    addImage(art("secondback"), BACK_PLACE, ART_SCALE, 1);
    addImage(_secondDinoTexture, TEXTURE_PLACE, TEXTURE_SCALE, 1);
    addImage(art("worth"), WORTH_PLACE, ART_SCALE, CAPTION_ALPHA);
    _secondDinoNumImage = addImage(art("num1"), DIGIT_PLACE, ART_SCALE, CAPTION_ALPHA);
    _secondDinoPointsImage = addImage(art("point"), POINTS_PLACE, ART_SCALE, CAPTION_ALPHA);
    setY(HIDDEN_Y);
    setVisible(false);

    // Ticks that catch up with the clock are never seen, so the texture is painted only for a frame that is.
    gpu::Display::current()->onBeforeDraw.add(_lifetime, [this] { paintSubjects(); });
}

void DinoPreview::showSecondDino() {
    _showingSecondDino = true;
    // Made visible before the slide, as the panel may still be switched off from the last time it
    // hid.
    setVisible(true);
    slideTo(SHOWN_Y);
}

void DinoPreview::hideSecondDino() {
    _showingSecondDino = false;
    slideTo(HIDING_Y);
    // This has to follow `slideTo`, which replaces `_slide`. Set earlier, it would belong to the
    // old tween.
    _slide.onComplete([this] { setVisible(false); });
}

void DinoPreview::slideTo(double y) {
    _slide.stop();
    _slide = Tween(_lifetime).to(SLIDE_TIME, Ease::QuadInOut, {{yProperty(), y}});
}

void DinoPreview::drawSecondDino(const DinoPhysObj& dinosaur, const BonePhysObj* heldBone) {
    // A visible glow on the held bone stands for contact with the dinosaur.
    const bool touches = heldBone != nullptr && heldBone->glow->visible();
    // The dinosaur must come first, because `paintSubjects` centres the view on it. The rest is in
    // painting order, with the glow under the bone.
    _subjects = {dinosaur.graphic};
    if (touches) {
        _subjects.push_back(heldBone->glow);
    }
    if (heldBone != nullptr) {
        _subjects.push_back(heldBone->graphic);
    }
    // A dinosaur worth 4 is shown as 5 while a valid bone touches it, and as 4 otherwise.
    showWorth(dinosaur.score + (touches && heldBone->valid ? 1 : 0));
}

// The digit is kept within 1 to 9, so 0 shows as 1 and 12 as 9. The word goes by the value before
// that limit.
void DinoPreview::showWorth(int worth) {
    _secondDinoNumImage->setTexture(art("num" + std::to_string(std::clamp(worth, 1, HIGHEST_WORTH))));
    _secondDinoPointsImage->setTexture(art(worth > 1 ? "points" : "point"));
}

void DinoPreview::paintSubjects() {
    // With nothing noted since the last painting, the texture keeps its picture.
    if (_subjects.empty()) {
        return;
    }
    const gpu::DisplayObject& dinosaur = *_subjects.front();
    // Puts the dinosaur's origin at the texture's middle and enlarges by 1 / 0.72 to cancel the
    // panel's scale. A point 36 to its right lands at 500 + 50 = 550, which the panel shows at 550
    // * 0.72 - 360 = 36, so sizes match the field.
    const Matrix view = Matrix::translation(-dinosaur.x(), -dinosaur.y())
                            .then(Matrix::scaling(1 / TEXTURE_SCALE, 1 / TEXTURE_SCALE))
                            .then(Matrix::translation(TEXTURE_SIZE / 2.0, TEXTURE_SIZE / 2.0));
    _secondDinoTexture->clear();
    for (const auto& subject : _subjects) {
        _secondDinoTexture->draw(*subject, subject->transformationMatrix().then(view));
    }
    // Lets go of the objects and keeps the next frame from painting them again.
    _subjects.clear();
}

} // namespace com::marrowjet::haf
