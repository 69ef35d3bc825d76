/*
 * Plays random throws on a bare field and tallies how they end. A run seeds the random numbers and
 * sets out a fresh field for every three throws; each throw builds a dinosaur by touches, flings
 * it and ticks until the physics reports rest or 2000 frames have passed. Signals from the physics
 * switch the bonuses and set the rest flag that ends the loop. Parts come from the catalogue, so
 * useBakedAssets must run first.
 */
#include "tools/drive/ThrowTrial.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "game/HaFGameAndPlay.hpp"
#include "game/game/data/CatalogueFile.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/world/WorldRules.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Ticker.hpp"

#include <algorithm>
#include <numbers>

namespace drive {

using namespace haf;
using gpu::TouchPhase;
using platform::Random;

namespace {

constexpr int THROWS_PER_ROUND = 3;
constexpr int MOST_BONES = 8;
constexpr int MOST_EGGS = 50;
constexpr int MOST_NUDGES = 3;
/// Nine strong light parts come to this; nine heavy ones to its inverse.
constexpr double LIGHTEST = 0.0009;

constexpr Point BONE_SPOT{-280, world::HOME.y};
constexpr double NUDGE = 1500;
constexpr int FRAMES_BETWEEN_NUDGES = 90;
constexpr int FRAME_LIMIT = 2000;
/// In mid-blow a body may be this deep in a wall; at rest its middle must be on the field.
constexpr double DEEPEST_DENT = 150;

const BoneData& randomPart(bool head) {
    const DinoData& set = *GameData::getDino(Random::below(NUM_SETS));
    return head ? set.head : set.bones.at(Random::below(DinoData::NUM_BONES));
}

/// A random place that is certainly on the body.
Point pointOn(const physics::Body& body) {
    return body.localToWorld(body.shapes().at(Random::below(static_cast<int>(body.shapes().size()))).region().centroid);
}

// Inside the gate means a smaller y, so even the body's lowest corner must be above the field's
// bottom edge. Testing the position first spares a body still outside the conversion of its
// shapes.
bool isWhollyThroughGate(const physics::Body& body) {
    physics::Polygon corners;
    return body.position().y < world::FIELD.bottom() &&
           std::ranges::all_of(body.shapes(), [&](const physics::Shape& shape) {
               shape.toPolygon(body.transform(), corners);
               return std::ranges::max(corners, {}, &Point::y).y < world::FIELD.bottom();
           });
}

} // namespace

void useBakedAssets() {
    HaFGameAndPlay::installAssetSource();
    GameData::registerClasses();
    GameData::importSets(assets::AssetManager::getByteArray(CatalogueFile::ASSET_ID));
    GameData::setupData();
    GameData::gamesFinished = 2;
}

// An angle of -pi/2 points up the field; an ordinary fling strays from it by up to 0.3 radians, a
// violent one by up to 1. Adding or reordering draws changes what a given seed plays.
ThrowTrial::Plan ThrowTrial::Plan::random() {
    Plan plan{.bones = Random::below(MOST_BONES + 1), .nudges = Random::below(MOST_NUDGES + 1)};
    const bool violent = Random::below(4) == 0;
    const double speed = violent ? Random::between(100, 600) : Random::between(5, 60);
    plan.fling = Point::polar(speed, -std::numbers::pi / 2 + Random::between(-1, 1) * (violent ? 1 : 0.3));
    if (Random::below(4) == 0) {
        plan.massFactor = Random::below(2) == 0 ? LIGHTEST : 1 / LIGHTEST;
    }
    return plan;
}

// play() raises tally.throws, which ends both loops: 7 throws make rounds of 3, 3 and 1.
ThrowTrial::Tally ThrowTrial::run(std::uint64_t seed, int throws) {
    Random::seed(seed);
    Tally tally;
    while (tally.throws < throws) {
        const int eggs = GameData::levelStartEggs + Random::below(MOST_EGGS - GameData::levelStartEggs + 1);
        ThrowTrial trial(eggs, GameData::levelMaxCoins);
        for (int i = 0; i < THROWS_PER_ROUND && tally.throws < throws; ++i) {
            trial.play(Plan::random(), tally);
        }
    }
    return tally;
}

// The zones are added to field, so field must stay declared before _zones. Coins and eggs that
// find no empty spot are left out, so a crowded field holds fewer than asked for.
ThrowTrial::ThrowTrial(int eggs, int coins)
    : field(std::make_shared<gpu::Sprite>()), _zones(field->add<TargetZones>()) {
    constexpr double EGG_ROOM = 42;
    for (int i = 0; i < coins; ++i) {
        if (const auto spot = _physics.findEmptySpot(world::FIELD, CoinPhysObj::RADIUS)) {
            field->addChild(_coins.emplace_back(_physics.createCoin(*spot))->graphic);
        }
    }
    for (int i = 0; i < eggs; ++i) {
        if (const auto spot = _physics.findEmptySpot(world::FIELD, EGG_ROOM)) {
            field->addChild(_eggs.emplace_back(_physics.createBall(Random::between(30, 40), *spot))->graphic);
        }
    }

    // Relies on play() having added the new dinosaur before the first touch. _lifetime is declared
    // last and so ends before the members that these handlers use.
    _physics.onDinoThrown.add(_lifetime, [this] {
        _physics.gameStage = GameStage::Throw;
        _bonusesOn = true;
        GamePhysics::setMass(*_dinosaurs.back());
    });
    _physics.onCoinScore.add(_lifetime, [this](CoinPhysObj& coin) {
        coin.collect();
        std::erase_if(_coins, [](const auto& each) { return each->collected; });
    });
    _physics.onNearlyFinish.add(_lifetime, [this] { _bonusesOn = false; });
    _physics.onFinish.add(_lifetime, [this] { _atRest = true; });
}

void ThrowTrial::play(const Plan& plan, Tally& tally) {
    _physics.reset();
    _physics.gameStage = GameStage::Build;
    // The throw before may have left this true, which would end the loop below before its first
    // tick.
    _atRest = false;
    _zones->pickRandomTargets(true);
    DinoPhysObj& dinosaur = *_dinosaurs.emplace_back(_physics.createDinosaur(randomPart(true), world::HOME));
    field->addChild(dinosaur.graphic);
    dinosaur.massFactor = plan.massFactor;
    for (int i = 0; i < plan.bones; ++i) {
        screwOnRandomBone();
    }
    fling(plan.fling);

    int frames = 0;
    int lastNudge = 0;
    bool escaped = false;
    while (!_atRest && frames < FRAME_LIMIT) {
        // With two nudges planned, frames 90 and 180 get one; at frame 270 the quotient is 3 and
        // the plan is used up.
        if (++frames % FRAMES_BETWEEN_NUDGES == 0 && frames / FRAMES_BETWEEN_NUDGES <= plan.nudges) {
            _physics.nudge(dinosaur, Point::polar(NUDGE, Random::below(4) * std::numbers::pi / 2));
            lastNudge = frames;
        }
        onBeforeTick.dispatch();
        tick();
        onAfterTick.dispatch();
        // Unlike ||, |= calls hasEscape in every frame, even after an escape. That matters because
        // the call also records the dinosaurs that have come through the gate, which fellShort
        // reads below.
        escaped |= hasEscape(DEEPEST_DENT);
    }

    ++tally.throws;
    tally.escapes += escaped || hasEscape(0) ? 1 : 0;
    tally.endless += _atRest ? 0 : 1;
    // Frames count from the last nudge, or from the throw if there was none, so a late nudge
    // doesn't make a throw overdue.
    tally.overdue += world::motionKept(frames - lastNudge) < 1 ? 1 : 0;
    tally.fellShort += std::ranges::count(_entered, dinosaur.body.get()) == 0 ? 1 : 0;
    tally.frames.push_back(frames);
}

// The physics moves first, so that zones and bonuses judge this frame's positions. The zones are
// updated before eggs and coins are marked on them.
void ThrowTrial::tick() {
    _physics.update(*field, _dinosaurs.back().get());
    _zones->update();
    for (const auto& egg : _eggs) {
        egg->update();
        _zones->mark(*egg, egg->radius);
    }
    for (const auto& coin : _coins) {
        coin->update();
        _zones->mark(*coin, CoinPhysObj::RADIUS);
    }
    for (std::size_t i = 0; i < _dinosaurs.size(); ++i) {
        DinoPhysObj& dinosaur = *_dinosaurs[i];
        dinosaur.update();
        const auto membership = _zones->membership(dinosaur, _physics);
        dinosaur.glow->setVisible(membership.good || membership.bad);
        dinosaur.setColor(gpu::WHITE);
        if (_bonusesOn) {
            _bonuses.update(i, dinosaur, _coins, _eggs);
        }
    }
    if (_looseBone) {
        _looseBone->update();
    }
    flan::FlAnPlayerController::timeStep();
    platform::Ticker::tick();
}

void ThrowTrial::touch(TouchPhase phase, Point point) {
    _finger = point;
    _physics.onTouch({.phase = phase, .global = field->localToGlobal(point)}, *field, _dinosaurs.back().get());
    tick();
}

// Takes 14 ticks when a bone is caught: one to begin, 12 to carry and one to end. Otherwise the
// finger lifts where it went down, and the dinosaur goes without this bone.
void ThrowTrial::screwOnRandomBone() {
    constexpr int CARRYING_FRAMES = 12;
    _looseBone = _physics.createBone(randomPart(false), BONE_SPOT);
    touch(TouchPhase::Began, pointOn(*_looseBone->body));
    if (_physics.currentBone() != nullptr) { // A long dinosaur may lie over the spot and be taken instead.
        const Point goal = pointOn(*_dinosaurs.back()->body);
        for (int i = 0; i < CARRYING_FRAMES; ++i) {
            touch(TouchPhase::Moved, goal);
        }
    }
    touch(TouchPhase::Ended, _finger);
    _looseBone = nullptr;
}

// The finger moves on by the same step until the dinosaur is marked as thrown; no Ended touch is
// sent. The frame limit stops a step that never brings a throw.
void ThrowTrial::fling(Point step) {
    const DinoPhysObj& dinosaur = *_dinosaurs.back();
    touch(TouchPhase::Began, pointOn(*dinosaur.body));
    for (int frame = 0; frame < FRAME_LIMIT && !dinosaur.thrown; ++frame) {
        touch(TouchPhase::Moved, _finger + step);
    }
}

// Also records each dinosaur that has come through the gate, once. Only those can escape, since
// one still on its way in is rightly outside the field. The raw pointers rely on _dinosaurs never
// dropping an entry.
bool ThrowTrial::hasEscape(double allowance) {
    for (const auto& dinosaur : _dinosaurs) {
        if (std::ranges::count(_entered, dinosaur->body.get()) == 0 && isWhollyThroughGate(*dinosaur->body)) {
            _entered.push_back(dinosaur->body.get());
        }
    }
    // With an allowance of 150, a centre of mass 100 beyond a wall still passes; with 0 it is out.
    const auto isOut = [bounds = world::FIELD.inflated(allowance, allowance)](const physics::Body* body) {
        return !bounds.contains(body->worldCentreOfMass());
    };
    const auto isObjectOut = [&isOut](const auto& object) { return isOut(object->body.get()); };
    return std::ranges::any_of(_entered, isOut) || std::ranges::any_of(_eggs, isObjectOut) ||
           std::ranges::any_of(_coins, isObjectOut);
}

} // namespace drive
