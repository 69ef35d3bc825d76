/*
 * Builds the case, its pieces and the prompt in one go, then animates them from `update()`. New
 * pieces fall by tween, while a timer sets off `jolt()`, which gives the spring a speed and the
 * flash its full strength. Each update then steps both towards rest.
 */
#include "game/overlays/MuseumBlockOverlay.hpp"

#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/utils/GpuColourBlock.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/data/PartPictures.hpp"
#include "game/overlays/MuseumClip.hpp"
#include "platform/gpu/Filters.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr Rect VEIL{-600, -800, 1200, 2000};
constexpr std::uint32_t VEIL_COLOUR = 0xBB000000;
// Puts the case's centre at (0, -0.8), practically the overlay's origin, because the pieces are
// placed by their offsets from that centre.
constexpr Point CASE_POSITION{-CASE_CENTRE.x, -170};

constexpr double DROP_HEIGHT = 200;
constexpr Seconds DROP_DELAY{0.4};
constexpr Seconds DROP_TIME{0.8};
constexpr double LANDING_VOLUME = 1.7;

constexpr Milliseconds JOLT_DELAY{650};
constexpr double JOLT_SPEED = 10;
constexpr double REST_Y = -200;
constexpr double SPRING = 0.5;
constexpr double DAMPING = 0.9;

/// The frame of the museum's clip that holds the prompt, and where it lies: below the case, which springs with it.
constexpr int TAP_HINT_FRAME = 101;
constexpr Point TAP_HINT_POSITION{0, 300};

constexpr double FLASH_DECAY = 0.97;
constexpr double FAINTEST_FLASH = 0.05;

} // namespace

MuseumBlockOverlay::MuseumBlockOverlay(int dinoID, Callback onCloseCallback)
    : ClipOverlay(std::move(onCloseCallback)),
      _dino(*GameData::getDino(dinoID)),
      _flash(std::make_shared<gpu::ColourMatrixFilter>()) {
    // Added first, so it lies beneath everything. It moves with the spring, and at rest spans y
    // -1000 to 1000 in the parent's coordinates.
    add<utils::GpuColourBlock>(VEIL.x, VEIL.y, VEIL.width, VEIL.height, VEIL_COLOUR);
    setY(REST_Y);

    const auto setUpCase = [this] {
        showCase(player(), _dino);
        showCaseComplete(player(), false);
        player().graphic->setPosition(CASE_POSITION);
        _tapHint = std::make_unique<flan::FlAnPlayer>(player().flAnClip(), MUSEUM_CLIP, MUSEUM_PREFIX);
        _tapHint->gotoAndStop(TAP_HINT_FRAME);
        _tapHint->graphic->setPosition(TAP_HINT_POSITION);
    };
    showClip(MUSEUM_CLIP, setUpCase, MUSEUM_PREFIX);

    for (const BoneData* part : _dino.partsBackToFront()) {
        if (part->isUnlocked) {
            addPiece(*part);
        }
    }
    if (_dino.anyNew()) {
        playSfx("land in museum set", LANDING_VOLUME);
        _lifetime.after(JOLT_DELAY, [this] { jolt(); });
    }
    if (_tapHint) {
        addChild(_tapHint->graphic); // above the pieces
        _tapHint->render();
    }
    awaitTap([this] { dismiss(); });
}

void MuseumBlockOverlay::release() {
    _tapHint.reset();
    ClipOverlay::release();
}

void MuseumBlockOverlay::addPiece(const BoneData& part) {
    const auto piece = makePartImage(part.boneID);
    piece->setPosition(part.museumX, part.museumY);
    // All pieces share one filter, so a single adjustment whitens the old and the new ones
    // together.
    piece->setFilter(_flash);
    addChild(piece);
    if (part.isNew) {
        piece->setY(part.museumY - DROP_HEIGHT);
        piece->setAlpha(0);
        Tween(_lifetime)
            .wait(DROP_DELAY)
            .to(DROP_TIME, Ease::BounceOut, {{piece->yProperty(), part.museumY}, {piece->alphaProperty(), 1}});
    }
}

void MuseumBlockOverlay::jolt() {
    // Comes 250 ms into the 800 ms drop, and only now may the tag turn to "complete".
    _speedY = JOLT_SPEED;
    _whiteness = 1;
    showCaseComplete(player(), _dino.allUnlocked());
}

void MuseumBlockOverlay::update() {
    render();
    if (_tapHint) {
        _tapHint->render();
    }
    stepSpring();
    stepFlash();
}

// Pulls towards `REST_Y`, then damps. From rest with speed 10, the first step gives speed 9 and y
// -191, the second 4.05 and -186.95, and the third turns back with about -2.23.
void MuseumBlockOverlay::stepSpring() {
    _speedY = (_speedY - (y() - REST_Y) * SPRING) * DAMPING;
    setY(y() + _speedY);
}

void MuseumBlockOverlay::stepFlash() {
    _whiteness *= FLASH_DECAY;
    // Cuts off the endless decay: from 1, the flash drops to exactly 0 on the 99th step.
    if (_whiteness < FAINTEST_FLASH) {
        _whiteness = 0;
    }
    _flash->reset();
    _flash->adjustBrightness(_whiteness);
}

} // namespace com::marrowjet::haf
