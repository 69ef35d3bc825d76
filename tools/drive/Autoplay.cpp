#include "tools/drive/Autoplay.hpp"

#include "framework/base/GameBase.hpp"
#include "game/game/GameLevel.hpp"
#include "game/screens/game/GameScreen.hpp"
#include "tools/drive/State.hpp"

#include <algorithm>

namespace drive {
namespace {

using namespace com::marrowjet::haf;

constexpr int TURN_LIMIT = 3600;
constexpr int DRAG_LIMIT = 400;
/// Long enough for a piece to drop in, or for a dragged one to catch up with the pointer.
constexpr int SETTLE_TICKS = 8;

constexpr std::size_t BONES_PER_DINOSAUR = 3;
/// In units per tick.
constexpr double BONE_SPEED = 8;
constexpr double CARRY_SPEED = 25;

/// The throw begins here in the lane, clear of the walls, and goes straight up.
constexpr double RUN_UP_Y = 1000;
constexpr double WIDEST_LINE = 230;
/// How far a dinosaur slides among the eggs for each unit per tick that it is thrown with, and how far the lane
/// carries it on top.
constexpr double SLIDE_PER_SPEED = 60;
constexpr double LANE_CARRY = 100;

/// The pointer, moved in the coordinates of the level, wherever its camera is.
class Finger {
public:
    Finger(Driver& driver, const GameLevel& level, Point start) : _driver(driver), _level(level), _place(start) {
        _driver.move(onScreen());
        _driver.down(onScreen());
    }

    /// Stops early when `isDone`.
    void dragTo(Point goal, double speed, const std::function<bool()>& isDone) {
        for (int tick = 0; tick < DRAG_LIMIT && _place != goal && !isDone(); ++tick) {
            const Point way = goal - _place;
            _place = way.length() > speed ? _place + way.normalised() * speed : goal;
            _driver.move(onScreen());
        }
    }

private:
    [[nodiscard]] Point onScreen() const { return _place + _level.position(); }

    Driver& _driver;
    const GameLevel& _level;
    Point _place;
};

/// A point that is certainly on the body, which its centre of mass need not be.
Point gripOn(const physics::Body& body) {
    const Point centre = body.worldCentreOfMass();
    Point nearest = body.localToWorld(body.shapes().front().region().centroid);
    for (const physics::Shape& shape : body.shapes()) {
        const Point candidate = body.localToWorld(shape.region().centroid);
        if ((candidate - centre).length() < (nearest - centre).length()) {
            nearest = candidate;
        }
    }
    return nearest;
}

void screwOn(Driver& driver, GameLevel& level, const BonePhysObj& bone) {
    Finger finger(driver, level, gripOn(*bone.body));
    const Point skull = gripOn(*level.workshop().currentDinosaur()->body);
    finger.dragTo(skull, BONE_SPEED, [&bone] { return bone.valid; });
    driver.tick(SETTLE_TICKS);
    driver.up();
    driver.tick(SETTLE_TICKS);
}

void build(Driver& driver, GameLevel& level) {
    const Workshop& workshop = level.workshop();
    for (std::size_t count = 0; count < BONES_PER_DINOSAUR && !workshop.looseBones().empty(); ++count) {
        // The one that has lain longest, so that the slots take turns.
        const auto bone = workshop.looseBones().front();
        screwOn(driver, level, *bone);
    }
}

void hurl(Driver& driver, GameLevel& level) {
    const Point target = level.zones().good->position();
    const double line = std::clamp(target.x, -WIDEST_LINE, WIDEST_LINE);
    const auto isThrown = [&level] { return level.gameStage() != GameStage::Build; };

    Finger finger(driver, level, gripOn(*level.workshop().currentDinosaur()->body));
    finger.dragTo({line, RUN_UP_Y}, CARRY_SPEED, isThrown);
    finger.dragTo({line, 0}, (world::THROW_LINE - LANE_CARRY - target.y) / SLIDE_PER_SPEED, isThrown);
    driver.up();
    if (!isThrown()) {
        throw std::runtime_error("the dinosaur was not thrown");
    }
}

} // namespace

GameLevel* currentLevel() {
    const screens::ScreenManager* manager = base::GameBase::base->screenManager();
    const auto* screen = manager != nullptr ? dynamic_cast<const GameScreen*>(manager->currentScreen()) : nullptr;
    return screen != nullptr ? screen->level() : nullptr;
}

void autoplay(Driver& driver, int throws) {
    const auto isOver = [] { return std::ranges::count(overlayNames(), "LevelFinishedOverlay") > 0; };
    const auto isMyTurn = [] { return currentLevel() != nullptr && currentLevel()->isAwaitingThrow(); };
    for (int thrown = 0; thrown < throws; ++thrown) {
        if (!driver.tickUntil([&] { return isMyTurn() || isOver(); }, TURN_LIMIT)) {
            throw std::runtime_error("the next turn did not come");
        }
        if (isOver()) {
            return;
        }
        driver.tick(SETTLE_TICKS);
        build(driver, *currentLevel());
        hurl(driver, *currentLevel());
    }
}

} // namespace drive
