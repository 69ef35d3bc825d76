/*
 * Gives the world tests a running game: a physics world, a level to hold pictures, and helpers
 * that fake touches and throws. Objects enter through addHead() or keep(), and run() then steps
 * the whole list together with the physics and the ticker. `objects` and `dino` both own the
 * current head, so both must let go before it can disappear.
 */
#pragma once

#include "game/HaFGameAndPlay.hpp"
#include "game/game/GamePhysics.hpp"
#include "platform/core/Ticker.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/SampleCatalogue.hpp"

#include <gmock/gmock.h>

namespace test {

using namespace com::marrowjet::haf;

/// A world at full speed with one head at home. Every part is a square of side 60.
class WorldFixture : public testing::Test {
protected:
    static constexpr Point SPOT{-280, world::HOME.y};

    WorldFixture() {
        HaFGameAndPlay::installAssetSource();
        startWithSampleCatalogue();
        GameData::gamesFinished = 2;
        addHead(0);
        // world::timeStep() reaches its full 0.025 at 67, so 70 frames bring the world up to
        // speed.
        run(70);
    }

    // The previous head stays in `objects` and goes on being updated. A test that still needs it
    // has to copy `dino` first.
    void addHead(int dinoID) {
        dino = physics.createDinosaur(GameData::getDino(dinoID)->head, world::HOME);
        objects.push_back(dino);
    }

    template <typename Object>
    std::shared_ptr<Object> keep(std::shared_ptr<Object> object) {
        objects.push_back(object);
        level->addChild(object->graphic);
        return object;
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            physics.update(*level, dino.get());
            // An update must not lead to keep() or addHead(), because growing the list would break
            // this loop.
            for (const auto& object : objects) {
                object->update();
            }
            platform::Ticker::tick();
        }
    }

    void touch(gpu::TouchPhase phase, Point point) {
        physics.onTouch({.phase = phase, .global = point}, *level, dino.get());
    }

    /// Grabs at one place and holds still at another.
    void carry(Point from, Point to, int frames = 30) {
        touch(gpu::TouchPhase::Began, from);
        touch(gpu::TouchPhase::Moved, to);
        run(frames);
    }

    // The end point is the origin whatever was carried, so the outcome rests on the last Moved
    // touch.
    void release() { touch(gpu::TouchPhase::Ended, {}); }

    std::shared_ptr<BonePhysObj> addBone(int dinoID = 0) {
        const auto bone = keep(physics.createBone(GameData::getDino(dinoID)->bones[0], SPOT));
        run(1);
        return bone;
    }

    std::shared_ptr<BonePhysObj> screwOn(int dinoID, Point offset) {
        const auto bone = addBone(dinoID);
        carry(SPOT, dino->body->position() + offset);
        release();
        return bone;
    }

    // Goes straight to dinosaurThrown() without a touch, so a test can set the exact place and
    // speed of a throw.
    void launch(Point position, Point velocity) {
        dino->body->setPosition(position);
        dino->body->setVelocity(velocity);
        physics.dinosaurThrown(*dino);
        GamePhysics::setMass(*dino);
    }

    const CapturedLines missingClips;
    const std::shared_ptr<gpu::Sprite> level = std::make_shared<gpu::Sprite>();
    GamePhysics physics;
    std::vector<std::shared_ptr<AbstractPhysObj>> objects;
    std::shared_ptr<DinoPhysObj> dino;
    Lifetime lifetime;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return (arg - expected).length() <= tolerance;
}

} // namespace test
