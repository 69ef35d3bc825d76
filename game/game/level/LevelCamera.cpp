#include "game/game/level/LevelCamera.hpp"

#include "platform/gpu/Sprite.hpp"

#include <algorithm>
#include <utility>

namespace com::marrowjet::haf {
namespace {

constexpr double FOLLOW_EASING = 0.1;
/// A dinosaur can creep over the line, and the view must still reach the field before it is scored.
constexpr double SLOWEST_RISE = 10;

constexpr double DRAG_GAIN = 1.7;
constexpr double DRAG_DAMPING = 0.99;
constexpr double HELD_DAMPING = 0.5;
constexpr double FALL_ACCELERATION = 2;

} // namespace

void LevelCamera::glideToBench(Seconds wait, Seconds time, Callback onArrival) {
    _glide.stop();
    _glide = Tween(_lifetime).wait(wait).to(time, Ease::QuadInOut, {{_level.yProperty(), BENCH_VIEW}});
    _glide.onComplete(std::move(onArrival));
}

void LevelCamera::follow(double dinosaurY) {
    if (dinosaurY < world::BENCH_TOP) {
        _panSpeed = (-_level.y() - dinosaurY) * FOLLOW_EASING;
        _level.setY(std::max(_level.y() + _panSpeed, BENCH_VIEW));
    }
}

void LevelCamera::applyDrag() {
    _dragSpeed *= DRAG_DAMPING;
    const double wanted = _level.y() + _dragSpeed;
    _level.setY(std::clamp(wanted, BENCH_VIEW, FIELD_VIEW));
    if (_level.y() != wanted) {
        _dragSpeed = 0;
    }

    _pull = 0;
    if (!_dragging) {
        _dragSpeed -= FALL_ACCELERATION;
    } else if (!std::exchange(_draggingMoving, false)) {
        _dragSpeed *= HELD_DAMPING;
    }
}

void LevelCamera::riseToField() {
    _level.setY(std::min(_level.y() + std::max(_panSpeed, SLOWEST_RISE), FIELD_VIEW));
}

void LevelCamera::handleTouch(const gpu::Touch& touch) {
    // Wherever the finger lifts, or the view would hang in the air.
    if (touch.phase == gpu::TouchPhase::Ended) {
        _dragging = false;
    }
    if (!canDrag || touch.location(_level).y >= world::BENCH_TOP) {
        return;
    }
    if (touch.phase == gpu::TouchPhase::Began) {
        _dragSpeed = 0;
    } else if (touch.phase == gpu::TouchPhase::Moved) {
        _dragging = _draggingMoving = true;
        // A mouse may report several moves in one frame.
        if (const double down = touch.movement(*_level.parent()).y; down > 0) {
            _pull += down;
            _dragSpeed = _pull * DRAG_GAIN;
        }
    }
}

} // namespace com::marrowjet::haf
