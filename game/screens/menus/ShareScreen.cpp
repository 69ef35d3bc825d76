/*
 * Composes a photo from a scene, a cast and a speech bubble, and hands it over as a bitmap to be
 * shared. On entry a roulette flips through random scenes, ever more slowly, and loads the
 * pictures of the one it stops at; the background button ends it early and goes on to the next
 * scene. The clip is rendered into two batches with the photo's contents between them, so each
 * render must begin with the player's graphic set to _flAnGraphic1.
 */
#include "game/screens/menus/ShareScreen.hpp"

#include "framework/utils/GpuColourBlock.hpp"
#include "framework/utils/GpuUtils.hpp"
#include "game/Analytics.hpp"
#include "game/HaFConfig.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/GameHUD.hpp"
#include "game/game/data/GameData.hpp"
#include "game/screens/menus/MenuScreen.hpp"

#include <cmath>

namespace com::marrowjet::haf {
namespace {

constexpr std::array BUTTONS{
    ButtonArea{"backgroundBtn", {-270, 75, 265, 130}},
    ButtonArea{"speechBtn", {15, 75, 265, 130}},
    ButtonArea{"shareBtn", {-270, 220, 550, 130}},
    ButtonArea{"continueBtn", {-280, 385, 570, 200}},
};

constexpr Rect PHOTO_AREA{-333, -615, 666, 666};
/// The photo with its border.
constexpr Rect PRINT_AREA{-344, -626, 688, 688};
// The width of the finished picture. The print area is 688 units wide, so it is scaled by 1080 /
// 688, about 1.57.
constexpr double PRINT_PIXELS = 1080;
constexpr const char* CLOSE_MARK = "speechBubble.close";

constexpr Rect FLASH_AREA{-500, -1000, 1000, 2000};
constexpr Seconds FLASH_TIME{0.9};
constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

// The first scene is shown at once and 12 more follow, so 13 are shown in all. The delay grows
// before it is used: the waits start at 13, 16, 20 and 26 milliseconds.
constexpr int ROULETTE_STEPS = 12;
constexpr Milliseconds ROULETTE_START{10};
constexpr double ROULETTE_SLOWING = 1.3;

std::shared_ptr<gpu::Image> addWhiteBlock(gpu::Sprite& parent, const Rect& area) {
    return parent.add<utils::GpuColourBlock>(area.x, area.y, area.width, area.height, OPAQUE_WHITE);
}

} // namespace

ShareScreen::ShareScreen() : AbstractMenuScreen("shareScreen") {}

void ShareScreen::enterStart(AbstractScreen* oldScreen) {
    AbstractMenuScreen::enterStart(oldScreen);
    addButtons(BUTTONS);
    GameHUD::setNum(GameData::bestScore, "score", *_flAnPlayer);
    setUpPhoto();

    // All three must be set before roulette(), as showBackground() reads them to decide whether to
    // go on.
    _isRouletting = true;
    _routletteCount = 0;
    _rouletteTime = ROULETTE_START;
    roulette();
    renderClip();

    startWhiteFlash();
    trackScreen("ShareScreen");
}

void ShareScreen::exitStart(AbstractScreen* newScreen) {
    AbstractMenuScreen::exitStart(newScreen);
    // Otherwise the pending timeout could change the scene, and start loading its pictures, while
    // the screen is leaving.
    cancelRoulette();
    if (_scenery) {
        _scenery->cancelLoading();
    }
}

void ShareScreen::exitFinish(AbstractScreen* newScreen) {
    AbstractMenuScreen::exitFinish(newScreen);
    // The cast and the scenery hold on to the sprite with the photo's contents, so they go before
    // it does.
    _cast.reset();
    _scenery.reset();
    graphic->removeChildren(true);
    _pictureContents.reset();
}

void ShareScreen::update() {
    AbstractMenuScreen::update();
    if (_scenery) {
        // Undoes the switch made by interuptFlAn() if the base class has rendered the clip.
        // Without this, the next render would begin in the upper batch.
        _flAnPlayer->graphic = _flAnGraphic1;
    }
}

void ShareScreen::setUpPhoto() {
    _flAnGraphic1 = _flAnPlayer->graphic;
    // Added before the second batch, so that the photo lies above what the clip draws up to
    // "background" and below what it draws after that.
    _pictureContents = graphic->add<gpu::Sprite>();
    _pictureContents->setClipRect(PHOTO_AREA);
    _flAnGraphic2 = graphic->add<gpu::QuadBatch>();
    _flAnGraphic2->setTouchable(false);
    _flAnPlayer->setDrawInterrupt([this] { interuptFlAn(); }, "background");

    // Takes the touches while no picture is loaded, when the bubble would have nothing under it.
    addWhiteBlock(*_pictureContents, PHOTO_AREA)->setAlpha(0);
    _cast = std::make_unique<PhotoCast>(*_flAnPlayer, *_pictureContents);
    _scenery = std::make_unique<PhotoScenery>(*_flAnPlayer, *_pictureContents);
}

// Called by the player in the middle of a render. From here on the clip is drawn into the second
// batch, which is emptied first so that the last frame does not pile up in it.
void ShareScreen::interuptFlAn() {
    _flAnGraphic2->reset();
    _flAnPlayer->graphic = _flAnGraphic2;
}

void ShareScreen::renderClip() {
    _flAnPlayer->render();
    _flAnPlayer->graphic = _flAnGraphic1;
}

void ShareScreen::startWhiteFlash() {
    _whiteFlash = addWhiteBlock(*graphic, FLASH_AREA);
    // The flash covers the whole screen, and the buttons beneath it must answer while it fades.
    _whiteFlash->setTouchable(false);
    Tween(_lifetime).to(FLASH_TIME, Ease::QuadOut, {{_whiteFlash->alphaProperty(), 0}}).onComplete([this] {
        _whiteFlash->removeFromParent(true);
    });
    playSfx("photosfx");
}

void ShareScreen::roulette() {
    int next = _scenery->scene();
    // Draws again until the scene differs from the one on show, so each step is a visible change.
    // This ends only if there are at least two scenes.
    while (next == _scenery->scene()) {
        next = 1 + Random::below(PhotoScenery::NUM_SCENES);
    }
    showBackground(next);
}

void ShareScreen::nextRoulette() {
    ++_routletteCount;
    _rouletteTime = Milliseconds{std::floor(_rouletteTime.count() * ROULETTE_SLOWING)};
    _routletteTimeout = _lifetime.after(_rouletteTime, [this] { roulette(); });
}

void ShareScreen::cancelRoulette() {
    _routletteTimeout.cancel();
    _isRouletting = false;
}

void ShareScreen::showBackground(int bgID) {
    _scenery->show(bgID);
    // While the roulette runs, the cast is placed anew with each scene, the last one included.
    // Pictures are loaded only for the scene that stays.
    if (_isRouletting) {
        _cast->positionRandomly();
        _isRouletting = _routletteCount < ROULETTE_STEPS;
    }
    if (_isRouletting) {
        nextRoulette();
    } else {
        _scenery->loadPictures();
    }
}

void ShareScreen::onClickBtn(std::string_view path) {
    // A click while pictures are loading is dropped without a sound.
    if (_scenery->isLoading()) {
        return;
    }
    playMenuClick();
    if (path == "backgroundBtn") {
        switchBackground();
    } else if (path == "speechBtn") {
        switchSpeechBubble();
    } else if (path == "shareBtn") {
        sharePic();
    } else {
        moveOn();
    }
}

void ShareScreen::switchBackground() {
    // Must come first: with _isRouletting cleared, showBackground() leaves the cast where it is
    // and loads the pictures at once.
    cancelRoulette();
    // Scenes count from 1, and the last, N, is followed by N % N + 1 = 1.
    showBackground(_scenery->scene() % PhotoScenery::NUM_SCENES + 1);
}

void ShareScreen::switchSpeechBubble() {
    cancelRoulette();
    _cast->switchSpeechBubble();
}

void ShareScreen::sharePic() {
    if (!HaFConfig::shareTextImage) {
        return;
    }
    if (const std::optional<Bitmap> picture = takePic()) {
        const std::string score = std::to_string(GameData::latestScore);
        HaFConfig::shareTextImage(HaFConfig::SHARE_TEXT_1 + score + HaFConfig::SHARE_TEXT_2, *picture);
    }
}

// Hides the flash and the bubble's close mark, renders, copies the print area and shows both
// again. The clip must be rendered after each change, or the copy would still contain the mark, or
// the screen would go on without it.
std::optional<Bitmap> ShareScreen::takePic() {
    const auto showMarks = [this](bool show) {
        _whiteFlash->setVisible(show);
        _flAnPlayer->setVisible(show, CLOSE_MARK);
        renderClip();
    };
    showMarks(false);
    auto picture =
        utils::GpuUtils::copyAsBitmapData(graphic.get(), true, 0, true, PRINT_AREA, PRINT_PIXELS / PRINT_AREA.width);
    showMarks(true);
    return picture;
}

void ShareScreen::moveOn() {
    goTo(std::make_shared<MenuScreen>());
}

} // namespace com::marrowjet::haf
