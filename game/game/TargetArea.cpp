/*
 * Draws one zone of the field and applies its effect to the bodies inside. The setters for size,
 * shape and kind keep the picture in step through `redraw`, while `play` picks the animation.
 * `effect` asks the space for the bodies in the zone, finds the object that owns each, swallows it
 * first if the zone is bad, and sends a signal chosen by its type. Picture and hit tests share the
 * same position and size, so a change moves both.
 */
#include "game/game/TargetArea.hpp"

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/game/GamePhysics.hpp"
#include "platform/core/Random.hpp"

#include <algorithm>

namespace com::marrowjet::haf {

using flan::FlAnPlayer;

namespace {

constexpr double DRAWN_RADIUS = 200;
constexpr double DRAWN_BAND_HEIGHT = 140;
constexpr double BAND_WIDTH = 2000;
constexpr int FRAME_GOOD_CIRCLE = 1;
// The frames run good circle 1, bad circle 2, good band 3, bad band 4.
constexpr int FRAME_GOOD_BAND = 3; ///< Each bad look follows its good one.
constexpr int IDLE_FRAMERATE = 15;
constexpr int ACTION_FRAMERATE = 30;

constexpr Seconds SWALLOW_DELAY{7.0 / 30};
constexpr Seconds SWALLOW_TIME{0.2};
constexpr double SWALLOW_SHARE = 0.6; ///< Of the way to the zone's centre.
constexpr double SWALLOW_LEAST_LIFT = 50;
constexpr double SWALLOW_MOST_LIFT = 100;
constexpr double SWALLOW_SCALE = 1.1;

} // namespace

TargetArea::TargetArea(bool good)
    : _isGood(good), _spot(std::make_unique<FlAnPlayer>("goodBadSpot/goodBadSpot.amf", "goodBadSpot", "gbs")) {
    addChild(_spot->graphic);
    redraw();
    play(Animation::Idle);
}

// Defined here because the header merely declares `FlAnPlayer`, and the unique pointer needs the
// whole type to delete it.
TargetArea::~TargetArea() = default;

void TargetArea::setIsGood(bool good) {
    _isGood = good;
    redraw();
}

void TargetArea::setSize(double size) {
    _size = size;
    redraw();
}

void TargetArea::setIsRect(bool rect) {
    _isRect = rect;
    redraw();
}

void TargetArea::setEnabled(bool enabled) {
    _enabled = enabled;
    setVisible(enabled);
}

void TargetArea::redraw() {
    _spot->gotoAndStop((_isRect ? FRAME_GOOD_BAND : FRAME_GOOD_CIRCLE) + (_isGood ? 0 : 1));
    // A size of 100 draws a circle at scale 0.5, and a band at 100 / 140, about 0.71.
    _spot->graphic->setScale(_size / (_isRect ? DRAWN_BAND_HEIGHT : DRAWN_RADIUS));
}

void TargetArea::update() {
    if (_enabled) {
        _spot->render();
    }
}

bool TargetArea::overlapsTarget(const TargetArea& target) const {
    return _enabled && shape().overlaps(target.shape());
}

Rect TargetArea::band() const {
    // Of the position just y counts: a band is centred on x 0 wherever the zone stands.
    return Rect::centred(BAND_WIDTH, _size).translated({0, y()});
}

std::vector<std::shared_ptr<physics::Body>> TargetArea::getBodiesIn(const GamePhysics& world) const {
    if (!_enabled) {
        return {};
    }
    return _isRect ? world.space.bodiesInBox(band()) : world.space.bodiesInCircle(position(), _size);
}

bool TargetArea::isIn(const physics::Body& body, double radius, const GamePhysics* world) const {
    if (!_enabled || !shape().reaches(body.position(), radius)) {
        return false;
    }
    if (world == nullptr) {
        return true;
    }
    // As `getBodiesIn` would find it, without asking after everything else in the zone.
    return _isRect ? world->space.isInBox(body, band()) : world->space.isInCircle(body, position(), _size);
}

void TargetArea::reset() {
    play(Animation::Spawn);
}

void TargetArea::play(Animation animation) {
    const bool idle = animation == Animation::Idle;
    // The enum's values are the frame numbers of `inner`.
    _spot->gotoAndStop(static_cast<int>(animation), "inner");
    _spot->setLooping(idle ? FlAnPlayer::LOOPING_LOOP : FlAnPlayer::LOOPING_NONE, "inner.inner");
    _spot->setFramerate(idle ? IDLE_FRAMERATE : ACTION_FRAMERATE, "inner.inner");
    _spot->gotoAndPlay(1, "inner.inner", true);
    // Set on every call, so an effect also clears the listener of a spawn it cuts short, which
    // would otherwise switch to idle.
    _spot->setCompleteListener(animation == Animation::Spawn ? Callback([this] { play(Animation::Idle); }) : nullptr,
                               "inner.inner");
    _spot->render();
}

void TargetArea::effect(const GamePhysics& world) {
    if (!_enabled) {
        return;
    }
    _swallowed.clear();
    play(Animation::Effect);
    coinsAffected = ballsAffected = dinosAffected = 0;
    // The list is a copy, so `swallow` can take bodies out of the space while the loop runs.
    // Bodies without an owner are passed over.
    for (const auto& body : getBodiesIn(world)) {
        if (const auto object = AbstractPhysObj::ownerOf(*body)) {
            if (!_isGood) {
                swallow(object);
            }
            report(*object);
        }
    }
}

void TargetArea::swallow(const std::shared_ptr<AbstractPhysObj>& object) {
    _swallowed.push_back(object);
    object->body->leaveSpace();
    const std::shared_ptr<gpu::DisplayObject> picture = object->graphic;
    const Point lift{0, Random::between(SWALLOW_LEAST_LIFT, SWALLOW_MOST_LIFT)};
    // With the picture at (100, 300), the zone at (0, 0) and a lift of 60, the goal is (40, 60):
    // 0.6 of the way in, then up.
    const Point goal = picture->position() + (position() - picture->position()) * SWALLOW_SHARE - lift;
    Tween(_lifetime)
        .wait(SWALLOW_DELAY)
        .to(SWALLOW_TIME, Ease::QuadIn,
            {{picture->xProperty(), goal.x}, {picture->yProperty(), goal.y}, {picture->scaleProperty(), SWALLOW_SCALE}})
        .onComplete([picture] { picture->removeFromParent(); });
}

// An object of none of these types is neither counted nor reported, though a bad zone has already
// swallowed it.
void TargetArea::report(AbstractPhysObj& object) {
    if (auto* coin = dynamic_cast<CoinPhysObj*>(&object)) {
        ++coinsAffected;
        (_isGood ? onCoinScored : onCoinDestroyed).dispatch(*coin);
    } else if (auto* egg = dynamic_cast<BallPhysObj*>(&object)) {
        ++ballsAffected;
        (_isGood ? onBallScored : onBallDestroyed).dispatch(*egg);
    } else if (auto* dinosaur = dynamic_cast<DinoPhysObj*>(&object)) {
        ++dinosAffected;
        (_isGood ? onDinoScored : onDinoDestroyed).dispatch(*dinosaur);
    }
}

} // namespace com::marrowjet::haf
