/*
 * Shows the old screen through a shrinking shape and then the new one through the same shape as it
 * grows. `play` picks the shape and runs the first half, `swap` stands between the halves, and
 * `continueTransition` runs the second. Finishing takes the masks off both screens and removes the
 * shape.
 */
#include "game/transitions/BoneTransition.hpp"

#include "framework/screens/ScreenManager.hpp"
#include "platform/core/Random.hpp"
#include "platform/gpu/Canvas.hpp"

#include <cmath>

namespace com::marrowjet::haf {
namespace {

constexpr Seconds HALF_TIME{0.4};
// At this scale the bone's 60 by 200 shaft measures 1500 by 5000; at the small one it is 0.6 by 2.
constexpr double COVERING_SCALE = 25;
constexpr double POINT_SCALE = 0.01;

void drawBone(gpu::Canvas& shape) {
    shape.drawRectangle({-30, -100, 60, 200});
    for (const Point knuckle : {Point{-30, -100}, Point{-30, 100}, Point{30, -100}, Point{30, 100}}) {
        shape.drawCircle(knuckle, 30);
    }
}

void drawShovel(gpu::Canvas& shape) {
    shape.drawRectangle({-40, -80, 80, 20});
    shape.drawRectangle({-15, -80, 30, 160});
    shape.drawRectangle({-40, 40, 80, 40});
    shape.drawCircle({0, 80}, 40);
    // The blade's tip. At y = 110, 30 below the circle's centre, the circle is √(40² - 30²) ≈ 26.5
    // wide to each side, so the triangle meets its edge without a step.
    shape.drawPolygon(std::array{Point{0, 130}, Point{-26.5, 110}, Point{26.5, 110}});
}

void drawEgg(gpu::Canvas& shape) {
    // Circles shrink as they climb, which narrows the top: the first has radius 40 at y = 10, the
    // tenth radius 31 at y = -20.
    for (int i = 0; i < 20; ++i) {
        shape.drawCircle({0, 10 - 10 * std::sqrt(i)}, 40 - i);
    }
}

constexpr std::array SHAPES{drawBone, drawShovel, drawEgg};

void setMaskOf(const screens::AbstractScreen& screen, std::shared_ptr<gpu::DisplayObject> mask) {
    // A screen without a graphic goes unmasked; the tween still runs, so the transition takes its
    // usual time.
    if (gpu::DisplayObject* const graphic = screen.tweenGraphic()) {
        graphic->setMask(std::move(mask));
    }
}

} // namespace

void BoneTransition::play(std::shared_ptr<screens::AbstractScreen> fromScreen,
                          std::shared_ptr<screens::AbstractScreen> toScreen) {
    // The arguments are moved from here, so the code below uses the members.
    AbstractTransition::play(std::move(fromScreen), std::move(toScreen));
    _shape = std::make_shared<gpu::Canvas>();
    SHAPES.at(Random::below(SHAPES.size()))(*_shape);

    if (_showOut) {
        zoom(*_fromScreen, COVERING_SCALE, POINT_SCALE, Ease::QuadOut, [this] { swap(); });
    } else {
        // A half that is left out passes straight on to the next step, as its tween would have
        // done on completing.
        swap();
    }
}

void BoneTransition::continueTransition() {
    AbstractTransition::continueTransition();
    if (_showIn) {
        zoom(*_toScreen, POINT_SCALE, COVERING_SCALE, Ease::QuadIn, [this] { onTransitionComplete(); });
    } else {
        onTransitionComplete();
    }
}

void BoneTransition::finishTransition() {
    AbstractTransition::finishTransition();
    // A mask left on would keep clipping its screen to the tiny or enlarged shape.
    setMaskOf(*_fromScreen, nullptr);
    setMaskOf(*_toScreen, nullptr);
    _shape->removeFromParent(true);
}

void BoneTransition::zoom(screens::AbstractScreen& screen, double from, double to, Ease curve, Callback then) {
    _shape->setScale(from);
    screenManager->display.addToGpu(_shape);
    setMaskOf(screen, _shape);
    // Both halves drive the scale of the one shape, so the earlier tween is stopped before the
    // next begins.
    _tween.stop();
    _tween = Tween(_lifetime).to(HALF_TIME, curve, {{_shape->scaleProperty(), to}}).onComplete(std::move(then));
}

} // namespace com::marrowjet::haf
