#pragma once

#include "game/game/world/WorldLayout.hpp"
#include "platform/gpu/DisplayObject.hpp"
#include "platform/gpu/Touch.hpp"

namespace com::marrowjet::haf {

/// Looks at the field, at the bench or at the lane between them, by moving the level up and down.
class LevelCamera {
public:
    /// The level's y at either end.
    static constexpr double FIELD_VIEW = 0;
    static constexpr double BENCH_VIEW = -(400 + world::ALLEY_LENGTH);

    explicit LevelCamera(gpu::DisplayObject& level) : _level(level) {}

    void glideToBench(Seconds wait, Seconds time, Callback onArrival);
    void jumpToBench() { _level.setY(BENCH_VIEW); }
    /// Ends a glide without its callback.
    void stopGliding() { _glide.stop(); }
    [[nodiscard]] bool isGliding() const { return _glide.isPlaying(); }

    // One frame of each way of moving.

    /// Keeps up with a dinosaur that has left the bench.
    void follow(double dinosaurY);
    /// The player's pull, or the fall back to the bench. Only while `canDrag`.
    void applyDrag();
    /// Carries on towards the field at the speed at which it last followed.
    void riseToField();

    /// Pulling down over the lane lifts the view towards the field.
    void handleTouch(const gpu::Touch& touch);

    /// How far the view has risen from the bench.
    [[nodiscard]] double height() const { return _level.y() - BENCH_VIEW; }

    bool canDrag = false;

private:
    gpu::DisplayObject& _level;
    /// In units per frame.
    double _panSpeed = 0;
    double _dragSpeed = 0;
    /// How far the finger has come down since the last frame.
    double _pull = 0;
    bool _dragging = false;
    bool _draggingMoving = false;
    Tween _glide;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
