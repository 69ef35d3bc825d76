/*
 * Drives one animation player, whose named clips make up the bench, and passes the bonus calls on
 * to `BonusIcons`, which works on the same player. The level's calls set frames and visibility,
 * and `update` then renders the result once a frame. Touches come in through `handleTouch` and
 * leave as `onClickBonus`.
 */
#include "game/game/ConstructionArea.hpp"

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/game/data/GameData.hpp"

#include <algorithm>
#include <utility>

namespace com::marrowjet::haf {

using flan::FlAnPlayer;

namespace {

constexpr int FRAME_SLOT_EMPTY = 3;
constexpr int FRAME_TAPE_HELD = 1;
constexpr int FRAME_TAPE_RELEASED = 2;
constexpr int FRAME_ARCH_REACTS = 2;
constexpr int FRAME_HINT_FIRST_RUN = 1;
constexpr int FRAME_HINT_LATER_RUNS = 3;
// The arrows are hidden by parking their clip on this frame, not by switching its visibility.
constexpr int FRAME_ARROWS_HIDDEN = 20;
constexpr const char* HINT_WORDS = "tut.inner";

constexpr Point ICONS_RISE{0, -1500};
constexpr Point ICONS_LEAVE{200, 0};

} // namespace

// `_icons` is built from the player, so `_player` must stay declared before it.
ConstructionArea::ConstructionArea()
    : _player(std::make_unique<FlAnPlayer>("construction/construction.amf", "background", "con")), _icons(*_player) {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        // Going through the setter brings the count clips, `_remaining` and the hint's words into
        // agreement from the start.
        setRemainingBones(slot, BONES_PER_SLOT);
    }
    _player->gotoAndStop(FRAME_TAPE_HELD, "tape");
    _player->gotoAndStop(1, "tape.inner");
    _player->setLooping(FlAnPlayer::LOOPING_NONE, "tape.inner");
    _player->gotoAndStop(1, "arch");
    _player->setLooping(FlAnPlayer::LOOPING_RESET, "arch");
    _player->gotoAndStop(GameData::isFirstRun() ? FRAME_HINT_FIRST_RUN : FRAME_HINT_LATER_RUNS, "tut");
    _player->setLooping(FlAnPlayer::LOOPING_NONE, HINT_WORDS);
    hideTutScroll();
    _player->gotoAndStop(1, "boneName");
    putDownBone();
    _player->setLooping(FlAnPlayer::LOOPING_NONE, "dragArrows");
    hideDragArrows();

    _player->graphic->setTouchable(true);
    addChild(_player->graphic);
    // Renders once now, so the bench has a picture before the level's first update.
    update();
}

ConstructionArea::~ConstructionArea() = default;

void ConstructionArea::update() {
    _icons.update();
    // `showDragArrows` only stores this choice; it reaches the clip here, ahead of the render.
    _player->setVisible(_showBigArrow, "dragArrows.big");
    _player->render();
}

// A tap counts only if it begins and ends on the same icon: pressing icon 2 and letting go over
// icon 3 dispatches nothing.
void ConstructionArea::handleTouch(const gpu::Touch& touch) {
    if (touch.phase == gpu::TouchPhase::Began) {
        _touchedIcon = _icons.iconAt(touch.location(*this));
    } else if (touch.phase == gpu::TouchPhase::Ended) {
        // Taking the icon out also clears it, so a further end without a new beginning finds none.
        const std::optional<int> icon = std::exchange(_touchedIcon, std::nullopt);
        // The first test matters, since two empty optionals compare equal and there would be no
        // icon to dispatch.
        if (icon && icon == _icons.iconAt(touch.location(*this))) {
            onClickBonus.dispatch(*icon);
        }
    }
}

// `slot` counts from 1 and `remaining` runs from 0 to 2. The count clip goes the other way: 2
// bones are frame 1, 1 bone is frame 2, and none is frame 3.
void ConstructionArea::setRemainingBones(int slot, int remaining) {
    _player->gotoAndStop(FRAME_SLOT_EMPTY - remaining, "slot" + std::to_string(slot) + "Count");
    _remaining.at(slot - 1) = remaining;
    _player->setVisible(std::ranges::any_of(_remaining, [](int left) { return left > 0; }), HINT_WORDS);
}

bool ConstructionArea::showsHintWords() const {
    return _player->getVisible(HINT_WORDS);
}

void ConstructionArea::pickUpDino() {
    playTape(FRAME_TAPE_HELD);
}

void ConstructionArea::putDownDino() {
    playTape(FRAME_TAPE_RELEASED);
}

// The outer clip selects the held or released tape first; then the clip inside it is restarted
// from frame 1.
void ConstructionArea::playTape(int frame) {
    _player->gotoAndStop(frame, "tape");
    _player->setLooping(FlAnPlayer::LOOPING_NONE, "tape.inner");
    _player->gotoAndPlay(1, "tape.inner", true);
}

void ConstructionArea::pickUpBone(int boneID) {
    // Bone IDs count from 0 and frames from 1, so bone 0 shows frame 1.
    _player->gotoAndStop(boneID + 1, "boneName");
    _player->setVisible(true, "boneName");
}

void ConstructionArea::putDownBone() {
    _player->setVisible(false, "boneName");
}

void ConstructionArea::showConstructuion() {
    _player->gotoAndPlay(FRAME_ARCH_REACTS, "arch", true);
}

void ConstructionArea::showTutScroll() {
    _player->setVisible(true, "tut.scroll");
}

void ConstructionArea::hideTutScroll() {
    _player->setVisible(false, "tut.scroll");
}

void ConstructionArea::setTutY(double y) {
    _player->setTransform(Matrix::translation(0, y), "tut");
}

void ConstructionArea::showDragArrows(bool loop, bool showBig) {
    _showBigArrow = showBig;
    _player->setLooping(loop ? FlAnPlayer::LOOPING_LOOP : FlAnPlayer::LOOPING_NONE, "dragArrows");
    _player->gotoAndPlay(1, "dragArrows", true);
}

void ConstructionArea::hideDragArrows() {
    _player->gotoAndStop(FRAME_ARROWS_HIDDEN, "dragArrows", true);
}

void ConstructionArea::resetBonus() {
    _icons.reset();
}

// An icon that was never shown stays hidden whatever else is done to it, so the first run needs only this test.
void ConstructionArea::showBonus(int bonusType) {
    if (!GameData::isFirstRun()) {
        _icons.show(bonusType);
    }
}

void ConstructionArea::setBonusValid(bool valid) {
    _icons.setValid(valid);
}

void ConstructionArea::hideBonus() {
    _icons.hide();
}

void ConstructionArea::addBonus() {
    _icons.add();
}

void ConstructionArea::slideBonuses() {
    // Both cases are one slide with a different offset: 1500 up, or 200 sideways.
    _icons.slide(GameData::showBonuses ? ICONS_RISE : ICONS_LEAVE);
}

void ConstructionArea::hideAllBonuses() {
    _icons.slideOut();
}

} // namespace com::marrowjet::haf
