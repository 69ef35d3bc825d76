/*
 * Keeps a position and a scale for each icon, lets tweens change them and copies them to the
 * player in update(). show() puts the current icon in hand and setValid() switches its frame. Then
 * either hide() shrinks it, leaving it current for the next show(), or add() sends it to the
 * column and makes the next icon current. _inColumn is thus both the number of icons in the column
 * and the index of the one in hand, and reset() sets it back to the first.
 */
#include "game/game/bench/BonusIcons.hpp"

#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/resize/ResizableStage.hpp"

namespace com::marrowjet::haf {

namespace {

constexpr int FRAME_VALID = 1;
constexpr int FRAME_INVALID = 2;

/// Places below are in the icons' units, this many to one of the bench's.
constexpr double ICON_UNITS = 2;
constexpr Point IN_HAND{230, 400};
constexpr double IN_HAND_SCALE = 2;
constexpr Point COLUMN_FOOT{644, 380};
constexpr double COLUMN_PITCH = 160;
constexpr double COLUMN_SCALE = 1.5;
constexpr double OFF_SCREEN_X = 960;
constexpr double TAP_RADIUS = 25; ///< In the bench's units, at scale 1.

constexpr Seconds SCALE_TIME{0.3};
constexpr Seconds MOVE_TIME{0.4};
constexpr Seconds SLIDE_TIME{1};

double widening() {
    return ICON_UNITS * BonusIcons::columnOffset(resize::ResizableStage::amountWider);
}

} // namespace

// At 40 wider, half is 20, which is not above ROOMY, and the column moves by all of it. At 60
// wider, half is 30 and the column moves by 25.
double BonusIcons::columnOffset(double amountWider) {
    constexpr double ROOMY = 20;
    constexpr double MARGIN = 5;
    const double half = amountWider / 2;
    return half > ROOMY ? half - MARGIN : half;
}

BonusIcons::BonusIcons(flan::FlAnPlayer& player) : _player(player) {
    // The clip numbers them the other way round, so that the head's lies on top.
    for (int i = 0; i < COUNT; ++i) {
        _icons[i].path = "bonuses.bonus" + std::to_string(COUNT - i);
        _icons[i].pathID = player.getPathID(_icons[i].path);
    }
    reset();
}

// The tweens change only the fields of the icons, so a movement is seen only when this runs after
// them.
void BonusIcons::update() {
    for (const Icon& icon : _icons) {
        _player.setTransformByID({icon.scale, 0, 0, icon.scale, icon.position.x, icon.position.y}, icon.pathID);
    }
}

void BonusIcons::reset() {
    for (const Icon& icon : _icons) {
        _player.gotoAndStopByID(FRAME_INVALID, icon.pathID);
        _player.setVisibleByID(false, icon.pathID);
    }
    _inColumn = 0;
}

void BonusIcons::show(int bonusType) {
    _type = bonusType;
    _valid = true;
    if (Icon* const icon = current()) {
        _player.setVisibleByID(true, icon->pathID);
        showValidity(*icon, true);
        // slide() and slideOut() move every icon, even those not shown yet, and a move still
        // running would carry this one out of the hand.
        icon->move.stop();
        icon->position = icon->goal = IN_HAND;
        tweenScale(*icon, 0, IN_HAND_SCALE);
        update();
    }
}

void BonusIcons::setValid(bool valid) {
    _valid = valid;
    if (const Icon* const icon = current()) {
        showValidity(*icon, true);
    }
}

void BonusIcons::hide() {
    if (Icon* const icon = current()) {
        showValidity(*icon, false);
        tweenScale(*icon, IN_HAND_SCALE, 0);
    }
}

void BonusIcons::add() {
    Icon* const newest = current();
    if (newest == nullptr) {
        return;
    }
    // A scaling begun by show() may still be running and would write to the same scale as the
    // tween below.
    _scaling.stop();
    showValidity(*newest, false);
    // This tween is not kept in _scaling, because show() stops _scaling for the next icon while
    // this one may still be on its way.
    Tween(_lifetime).to(MOVE_TIME, Ease::QuadInOut, {{newest->scale, COLUMN_SCALE}});
    // The newest icon takes the foot and the older ones go up a place. With two already in the
    // column, the goals of the three have y 60, 220 and 380.
    for (int i = 0; i <= _inColumn; ++i) {
        moveTo(_icons[i], COLUMN_FOOT + Point{widening(), -COLUMN_PITCH * (_inColumn - i)}, MOVE_TIME);
    }
    ++_inColumn;
}

void BonusIcons::slide(Point by) {
    for (Icon& icon : _icons) {
        // A quick throw comes while the newest icon is still on its way to the column.
        moveTo(icon, icon.goal + by, SLIDE_TIME);
    }
}

void BonusIcons::slideOut() {
    for (Icon& icon : _icons) {
        moveTo(icon, {OFF_SCREEN_X + widening(), icon.goal.y}, MOVE_TIME);
    }
}

std::optional<int> BonusIcons::iconAt(Point point) const {
    // Where circles overlap, the higher number wins. The radius follows the scale, 37.5 at
    // COLUMN_SCALE, so an icon that hide() has shrunk to 0 cannot be hit although it is still
    // visible.
    for (int number = COUNT; number >= 1; --number) {
        const Icon& icon = _icons[number - 1];
        if (_player.getVisibleByID(icon.pathID) &&
            (point - icon.position / ICON_UNITS).length() < TAP_RADIUS * icon.scale) {
            return number;
        }
    }
    return std::nullopt;
}

BonusIcons::Icon* BonusIcons::current() {
    return _inColumn < COUNT ? &_icons[_inColumn] : nullptr;
}

void BonusIcons::showValidity(const Icon& icon, bool withName) {
    _player.gotoAndStopByID(_valid ? FRAME_VALID : FRAME_INVALID, icon.pathID);
    if (_valid) {
        _player.gotoAndStop(_type, icon.path + ".type");
        _player.gotoAndStop(_type, icon.path + ".typeName");
    }
    _player.setVisible(withName, icon.path + ".typeName");
}

void BonusIcons::tweenScale(Icon& icon, double from, double to) {
    icon.scale = from;
    _scaling.stop();
    _scaling = Tween(_lifetime).to(SCALE_TIME, Ease::QuadInOut, {{icon.scale, to}});
}

void BonusIcons::moveTo(Icon& icon, Point goal, Seconds time) {
    icon.goal = goal;
    icon.move.stop();
    icon.move = Tween(_lifetime).to(time, Ease::QuadInOut, {{icon.position.x, goal.x}, {icon.position.y, goal.y}});
}

} // namespace com::marrowjet::haf
