/*
 * Runs an egg's clip and the baby that leaves it, each with its own player; createGraphic makes
 * both and must come first. hatch cracks the shell and starts the baby's run, while a timer makes
 * the shell whole after a second. The run takes 2 to 3.5 seconds, so an egg can hatch again with
 * its baby still out, and the one baby then starts afresh.
 */
#include "game/game/physobj/BallPhysObj.hpp"

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/game/physobj/ObjectClips.hpp"
#include "platform/core/Random.hpp"
#include "platform/gpu/Sprite.hpp"

#include <numbers>

namespace com::marrowjet::haf {

using flan::FlAnPlayer;

namespace {

constexpr double DRAWN_RADIUS = 37;
constexpr int FRAME_WHOLE = 1;
constexpr int FRAME_HATCHING = 2;
constexpr Milliseconds HATCH_TIME{1000};

constexpr double BABY_SCALE = 0.8;
constexpr Point BABY_START{0, 15};
constexpr double BABY_RUN = 800;
constexpr double BABY_STRAY = 50;
constexpr double BABY_FASTEST_SECONDS = 2;
constexpr double BABY_SLOWEST_SECONDS = 3.5;

} // namespace

BallPhysObj::BallPhysObj(std::shared_ptr<physics::Body> ownBody) : MarkedPhysObj(std::move(ownBody)) {}

BallPhysObj::~BallPhysObj() = default;

void BallPhysObj::createGraphic() {
    createPlayer("eggBall/eggBall.amf", "eb");
    _baby = makeObjectPlayer("babyDino/babyDino.amf", "bd");
    showBaby(false);

    _player->gotoAndStopRandom("", true);
    _player->gotoAndStop(FRAME_WHOLE, "inner");
    _player->gotoAndPlayRandom("inner.inner", true);
    showGood(false);
    showBad(false);
    render();
    // An egg of radius 10 gets a scale of 10 / 37, about 0.27.
    graphic->setScale(radius / DRAWN_RADIUS);
    // The body is turned and not the picture, since update would overwrite the picture's rotation.
    body->setRotation(Random::between(0, 2 * std::numbers::pi));
}

void BallPhysObj::update() {
    render();
    AbstractPhysObj::update();
}

void BallPhysObj::hatch() {
    releaseBaby();
    _player->gotoAndStop(FRAME_HATCHING, "inner");
    _player->setLooping(FlAnPlayer::LOOPING_NONE, "inner.inner");
    _lifetime.after(HATCH_TIME, [this] { mendShell(); });
}

void BallPhysObj::releaseBaby() {
    gpu::DisplayObject& baby = *_baby->graphic;
    showBaby(true);
    _baby->gotoAndStopRandom("", true);
    _baby->render();
    // The baby is taken out before the egg's index is read: left below the egg from an earlier
    // hatch, it would make that index one too high. Inserted at the egg's index, it runs beneath
    // the egg.
    baby.removeFromParent();
    if (gpu::Sprite* const layer = graphic->parent()) {
        layer->addChildAt(_baby->graphic, layer->childIndex(*graphic).value_or(0));
    }

    // It takes the long way, across the middle. The drawing faces left.
    const double direction = graphic->x() < 0 ? 1 : -1;
    // An egg at x = -200 gives direction 1: the baby is mirrored to face right and runs to x =
    // 600.
    baby.setPosition(graphic->position() + BABY_START);
    baby.setScaleX(-direction * BABY_SCALE);
    baby.setScaleY(BABY_SCALE);
    const Point goal = baby.position() + Point{direction * BABY_RUN, Random::between(-BABY_STRAY, BABY_STRAY)};
    const Seconds time{Random::between(BABY_FASTEST_SECONDS, BABY_SLOWEST_SECONDS)};
    // An earlier run would go on moving the same baby, and its end would hide it in the middle of
    // the new run.
    _babyRun.stop();
    // Drawn from here and not from `update`, so that it runs on after the bad zone has eaten its egg.
    _babyRun = Tween(_lifetime)
                   .to(time, Ease::QuadIn, {{baby.xProperty(), goal.x}, {baby.yProperty(), goal.y}})
                   .onUpdate([this] { _baby->render(); })
                   .onComplete([this] { showBaby(false); });
}

void BallPhysObj::showBaby(bool show) {
    _baby->graphic->setVisible(show);
    _baby->enabled = show;
}

void BallPhysObj::mendShell() {
    // Undoes the looping mode that hatch set, which would otherwise stay in force for the whole
    // shell.
    _player->setLooping(FlAnPlayer::LOOPING_LOOP, "inner.inner");
    _player->gotoAndStop(FRAME_WHOLE, "inner");
    _player->gotoAndPlayRandom("inner.inner");
    _player->render();
}

} // namespace com::marrowjet::haf
