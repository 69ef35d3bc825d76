/*
 * Turns the pointer's position and button into off, over and down states of rectangles, which it
 * shows as frames of a player and reports through callbacks. The stage listeners record what
 * happened in flags, and `update` later finds the area under the pointer and passes it to
 * `updateHeld` or `updateLifted`. Areas are shared pointers, so one in use outlives its removal by
 * its own callback. Weak tokens tell whether the player and the handler still exist. The cursor is
 * static and shared by all handlers, so it is reset before their updates and applied after them.
 */
#include "framework/flan/control/FlAnClick.hpp"

#include "framework/control/MouseControlManager.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/maths/Vector2D.hpp"
#include "platform/host/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace com::pellbrook::flan {
namespace {

using enum FlAnArea::State;

/// Ahead of the stage's ordinary listeners, so that a press can be kept from them.
constexpr int LISTENER_PRIORITY = 1;

/// Into 0 to `period`, both included.
double wrapped(double value, double period) {
    if (period <= 0 || (value >= 0 && value <= period)) {
        return value;
    }
    // A value on the upper border stays there instead of becoming 0, hence `ceil` less one. With a
    // period of 100, 250 makes 2 turns and gives 50, 200 makes 1 turn and gives 100, and -30 makes
    // -1 turn and gives 70.
    const double turns = value < 0 ? std::floor(value / period) : std::ceil(value / period) - 1;
    return value - turns * period;
}

// Works in the area's own axes, with its top left corner as the origin, so a turned rectangle
// needs only four comparisons. The borders count as inside.
bool hitTest(FlAnArea& area, Point pointer) {
    Point local = pointer - Point{area.x, area.y};
    if (area.r != 0) {
        maths::Vector2D turned(local.x, local.y);
        turned.rotateMod(area.r, true);
        local = {turned.x, turned.y};
    }
    const bool isHit = local.x >= -FlAnClick::paddingH && local.x <= area.w + FlAnClick::paddingH &&
                       local.y >= -FlAnClick::paddingV && local.y <= area.h + FlAnClick::paddingV;
    if (isHit) {
        // Written on a hit only, so after a miss the field still holds an older distance. Compare
        // it only between areas that were hit in the same pass.
        area.distSqrdToCenter = (local - Point{area.w / 2, area.h / 2}).lengthSquared();
    }
    return isHit;
}

} // namespace

void FlAnClick::resetCursor() {
    mouseCursor = host::Cursors::AUTO;
}

void FlAnClick::applyCursor(host::Stage& stage) {
    if (stage.cursors.current() != mouseCursor) {
        stage.cursors.select(mouseCursor);
    }
}

// The listeners capture `this` and are therefore bound to `_lifetime`, which ends them with the
// handler. The player is watched through a weak token, and `_player` may be used only while
// `hasPlayer` is true.
FlAnClick::FlAnClick(FlAnPlayer& player, host::Stage& stage)
    : _player(player), _playerToken(player.token()), _stage(stage) {
    const auto onDown = [this](host::PointerEvent& event) { onPointerDown(event); };
    const auto onMove = [this](host::PointerEvent&) { _moved = true; };
    const auto onUp = [this](host::PointerEvent&) {
        _isMouseDown = false;
        _justChanged = true;
    };
    stage.onPointerDown.add(_lifetime, onDown, LISTENER_PRIORITY);
    stage.onPointerMove.add(_lifetime, onMove, LISTENER_PRIORITY);
    stage.onPointerUp.add(_lifetime, onUp, LISTENER_PRIORITY);
    // Losing focus lifts the pointer, which the player did not mean as a click.
    stage.onDeactivate.add(_lifetime, [this] { _pressedArea.reset(); });
}

void FlAnClick::destroy() {
    _lifetime.end();
    // With the token gone `hasPlayer` is false, which is what turns later calls of `addArea` and
    // `update` into no-ops.
    _playerToken.reset();
    _areas.clear();
    _areaOver.reset();
    _pressedArea.reset();
}

void FlAnClick::addArea(std::string_view path, Handler onClick, const Rect& rect, double r, double scale,
                        int selectionID, Handler onDrag) {
    if (!hasPlayer()) {
        return;
    }
    // An area that exists keeps its state, its frame numbers and whether it is enabled. Both
    // handlers are replaced, so leaving out `onDrag` removes an earlier one.
    AreaPtr area = find(path);
    if (!area) {
        area = _areas.emplace_back(std::make_shared<FlAnArea>());
        area->path = path;
        area->pathID = _player.getPathID(path);
    }
    area->x = rect.x * scale;
    area->y = rect.y * scale;
    area->w = rect.width * scale;
    area->h = rect.height * scale;
    area->r = r * std::numbers::pi / 180;
    area->selectionID = selectionID;
    area->onClick = std::move(onClick);
    area->onDrag = std::move(onDrag);
    showFrame(*area, area->offFrame);
}

void FlAnClick::removeArea(std::string_view path) {
    // For an unknown path `find` gives null, which equals no stored area, so nothing is erased.
    std::erase(_areas, find(path));
}

void FlAnClick::setEnabled(std::string_view path, bool isEnabled) {
    if (const AreaPtr area = find(path)) {
        area->enabled = isEnabled;
        showFrame(*area, area->offFrame);
    }
}

void FlAnClick::setAllEnabled(bool isEnabled) {
    for (const AreaPtr& area : _areas) {
        area->enabled = isEnabled;
        showFrame(*area, area->offFrame);
    }
}

void FlAnClick::setFrame(std::string_view path, int FlAnArea::*which, int frame) {
    if (const AreaPtr area = find(path)) {
        (*area).*which = frame;
    }
}

void FlAnClick::cancel() {
    for (const AreaPtr& area : {_pressedArea, _areaOver}) {
        if (area) {
            area->state = STATE_OFF;
        }
    }
}

void FlAnClick::onPointerDown(host::PointerEvent& event) {
    // The flags are set before the checks, so `update` learns of the press even when it is not
    // absorbed.
    _isMouseDown = true;
    _justChanged = true;
    if (!absorbsMouseEvent || !hasPlayer()) {
        return;
    }
    const Point pointer = pointerInBatch();
    if (std::ranges::any_of(_areas, [pointer](const auto& area) { return area->enabled && hitTest(*area, pointer); })) {
        event.stopPropagation();
        event.preventDefault();
    }
}

void FlAnClick::update() {
    // Leaving here keeps the flags, so a press made meanwhile is handled by the next update that
    // runs.
    if (!enabled || !control::MouseControlManager::mouseActive() || !soloEnabled || !hasPlayer()) {
        return;
    }
    const Point pointer = pointerInBatch();
    // The offset comes after the wrap and may lead out of its range: with a wrap of 100 and an
    // offset of 10, 195 becomes 95 and then 105.
    _mouse = {wrapped(pointer.x, wrapX) + offsetX, wrapped(pointer.y, wrapY) + offsetY};
    findAreaOver();

    // The callbacks come last, as there may be no handler left after them.
    const bool justChanged = std::exchange(_justChanged, false);
    // Both flags are cleared even when no area is under the pointer. A press on empty ground thus
    // never counts as a press on an area that the pointer enters later.
    const bool moved = std::exchange(_moved, false);
    if (const AreaPtr area = _areaOver) {
        mouseCursor = host::Cursors::BUTTON;
        if (_isMouseDown) {
            updateHeld(area, justChanged, moved);
        } else {
            updateLifted(area, justChanged);
        }
    }
}

void FlAnClick::findAreaOver() {
    _areaOver.reset();
    for (const AreaPtr& area : _areas) {
        // Disabling an area forgets a press on it, so enabling it again before the release brings
        // no click.
        if (!area->enabled && area == _pressedArea) {
            _pressedArea.reset();
        }
        if (!area->enabled || !hitTest(*area, _mouse)) {
            if (area->state != STATE_OFF) {
                show(*area, STATE_OFF);
            }
        } else if (!_areaOver || !onlyOverOne) {
            _areaOver = area;
        } else if (area->distSqrdToCenter > _areaOver->distSqrdToCenter) {
            // The nearer centre wins whatever the order: squared distances of 400 and then 100
            // replace the first area by the second. On a tie the later area wins.
            show(*area, STATE_OFF);
        } else {
            show(*std::exchange(_areaOver, area), STATE_OFF);
        }
    }
}

void FlAnClick::updateHeld(const AreaPtr& area, bool justPressed, bool moved) {
    if (justPressed) {
        _pressedArea = area;
    }
    // Moves between two updates share one flag, so there are at most two drag calls here: one for
    // the press and one for the moves.
    const int drags = area->onDrag ? int{justPressed} + int{moved} : 0;
    for (int i = 0; i < drags; ++i) {
        if (!call(&FlAnArea::onDrag, area)) {
            return;
        }
    }
    if (drags > 0 || area->state != STATE_DOWN) {
        show(*area, STATE_DOWN);
    }
}

void FlAnClick::updateLifted(const AreaPtr& area, bool justReleased) {
    for (const AreaPtr& other : _areas) {
        if (onlyOverOne && other != area) {
            show(*other, STATE_OFF);
        }
    }
    // A click needs a press that began on this same area. Pressing A, sliding to B and releasing
    // there shows B as down, but `_pressedArea` is still A and no click follows. The field is
    // emptied before the callback runs.
    const bool wasPressed = std::exchange(_pressedArea, nullptr) == area;
    if (area->state == STATE_DOWN && justReleased && wasPressed && !call(&FlAnArea::onClick, area)) {
        return;
    }
    if (const auto resting = touchMode ? STATE_OFF : STATE_OVER; area->state != resting) {
        show(*area, resting);
    }
}

bool FlAnClick::call(Handler FlAnArea::*which, const AreaPtr& area) {
    const auto alive = _lifetime.token();
    // A copy, since the callback may give its area another.
    if (const Handler handler = (*area).*which) {
        handler(area->path);
    }
    // The token must be tested first: if the callback deleted the handler, `find` would read freed
    // memory. Comparing pointers also notices an area that was removed and added again under the
    // same path. An area without a handler passes as a successful call.
    return !alive.expired() && find(area->path) == area;
}

void FlAnClick::show(FlAnArea& area, FlAnArea::State state) {
    area.state = state;
    showFrame(area, state == STATE_OFF ? area.offFrame : state == STATE_OVER ? area.overFrame : area.downFrame);
}

void FlAnClick::showFrame(const FlAnArea& area, int frame) {
    if (hasPlayer()) {
        _player.gotoAndStopByID(frame, area.pathID);
    }
}

Point FlAnClick::pointerInBatch() const {
    return _player.graphic->globalToLocal(_stage.pointer());
}

FlAnClick::AreaPtr FlAnClick::find(std::string_view path) const {
    // `addArea` reuses an area of the same path, so the first match is the only one.
    const auto area = std::ranges::find_if(_areas, [path](const AreaPtr& each) { return each->path == path; });
    return area == _areas.end() ? nullptr : *area;
}

} // namespace com::pellbrook::flan
