/*
 * Shows a card whose frames are picked from the constructor's arguments and, for a single piece,
 * hangs the piece's picture over it. The picture is made once the clip has loaded, so `update`
 * checks for it before swinging it.
 */
#include "game/overlays/BoneInfoOverlay.hpp"

#include "game/audio/Sfx.hpp"
#include "game/game/data/PartPictures.hpp"
#include "platform/gpu/Image.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr Point PICTURE_PLACE{0, -375};
constexpr double PICTURE_SCALE = 1.4;
constexpr double PICTURE_MAX_HEIGHT = 160;
constexpr double SHRINK_STEP = 0.95;
/// The spring constant of the swing, per frame.
constexpr double ANGLE_K = 0.01;

} // namespace

BoneInfoOverlay::BoneInfoOverlay(int frame, bool large, bool isBone, Callback onCloseCallback)
    : ClipOverlay(std::move(onCloseCallback)) {
    loadClip("boneInfo", [this, frame, large, isBone] {
        player().gotoAndStop(frame);
        player().gotoAndStop(frame, "boneInfo");
        player().gotoAndStop(large ? 2 : 1, "back");
        player().gotoAndStop(isBone ? 1 : 2, "box");
        player().setVisible(isBone, "boneInfo");
        if (isBone) {
            hangPicture(frame - 1);
        }
        awaitTap([this] {
            playMenuClick();
            dismiss();
        });
    });
}

void BoneInfoOverlay::hangPicture(int boneID) {
    _boneImage = makePartImage(boneID);
    _boneImage->centrePivot();
    _boneImage->setPosition(PICTURE_PLACE);
    _boneImage->setScale(_boneImage->scaleX() * PICTURE_SCALE);
    // Shrinks by 5% at a time: a height of 200 goes to 190, 180.5, 171.5, 162.9 and stops at
    // 154.8.
    while (_boneImage->height() > PICTURE_MAX_HEIGHT) {
        _boneImage->setScale(_boneImage->scaleX() * SHRINK_STEP);
    }
    addChild(_boneImage);
}

void BoneInfoOverlay::update() {
    render();
    if (_boneImage) {
        // Velocity changes before the angle. Starting at 0.01, the swing reaches about 0.1 radians
        // either way and repeats roughly every 63 frames.
        _angleVel -= _angle * ANGLE_K;
        _angle += _angleVel;
        _boneImage->setRotation(_angle);
    }
}

} // namespace com::marrowjet::haf
