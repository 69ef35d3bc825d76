/*
 * Flies the pterodactyl by queueing legs and callbacks on one tween, either over the field to drop
 * eggs or across the bench to deliver pieces. Both flights begin with takeOff, which finishes the
 * eggs of the previous flight and starts a new tween, so legs may be added only after it. The eggs
 * are held weakly in _carried, in the order in which their places go to planSwoops, so a leg's
 * index finds the right egg.
 */
#include "game/game/level/Pterodactyl.hpp"

#include "game/audio/Sfx.hpp"
#include "game/game/level/FlightPlan.hpp"
#include "game/game/world/WorldLayout.hpp"

#include <utility>

namespace com::marrowjet::haf {
namespace {

/// Out of sight, and to the left of every dinosaur that is to follow it.
constexpr Point FIELD_APPROACH{-1000, -1000};

constexpr double BENCH_HEIGHT = world::HOME.y + 100;
// Matches the x of Workshop's SLOT_PLACES, so that the stops come right over the slots.
constexpr double SLOT_X = 280;
constexpr Seconds OUTER_LEG{0.75};
constexpr Seconds INNER_LEG{0.5};

void screech() {
    constexpr int VARIANTS = 3;
    playRandomSfx("Ptero SFX ", VARIANTS);
}

} // namespace

Pterodactyl::Pterodactyl(gpu::Sprite& sky) : _sky(sky), _player("ptera/ptera.amf", "objects", "pte") {}

void Pterodactyl::dropEggs(const std::vector<std::shared_ptr<BallPhysObj>>& eggs) {
    takeOff(FIELD_APPROACH, false);
    // Must follow takeOff, which still needs the old list to drop what is left in it.
    _carried.assign(eggs.begin(), eggs.end());
    std::vector<Point> places;
    for (const auto& egg : eggs) {
        egg->hide();
        places.push_back(egg->body->position());
    }

    for (const Swoop& swoop : planSwoops(places)) {
        // The call runs long after the loop has ended, so the start is captured by value. It also
        // brings the picture back to the left edge, where the next pass begins.
        _flight.call([this, from = swoop.from] {
            _player.graphic->setPosition(from);
            screech();
        });
        for (const Swoop::Leg& leg : swoop.legs) {
            addLeg(leg.to, leg.time);
            if (leg.egg) {
                _flight.call([this, index = *leg.egg] { dropEgg(index); });
            }
        }
    }
}

void Pterodactyl::restockBench(BenchStops stops) {
    // The whole crossing takes 2.5 seconds, and is slower between the slots than on the way in and
    // out.
    takeOff({FLIGHT_EDGE, BENCH_HEIGHT}, true);
    addLeg({SLOT_X, BENCH_HEIGHT}, OUTER_LEG);
    _flight.call(std::move(stops.overRightSlots)).call(screech);
    addLeg({0, BENCH_HEIGHT}, INNER_LEG);
    _flight.call(std::move(stops.overHome));
    addLeg({-SLOT_X, BENCH_HEIGHT}, INNER_LEG);
    _flight.call(std::move(stops.overLeftSlots));
    addLeg({-FLIGHT_EDGE, BENCH_HEIGHT}, OUTER_LEG);
    _flight.onComplete(std::move(stops.gone));
}

void Pterodactyl::takeOff(Point from, bool leftwards) {
    // Four swoops can outlast the wait for the next round.
    for (std::size_t index = 0; index < _carried.size(); ++index) {
        dropEgg(index);
    }
    // Stopping discards the drops still queued, which is why the loop above has to make them
    // first.
    _flight.stop();
    _flight = Tween(_lifetime);

    _player.graphic->setPosition(from);
    _player.graphic->setScaleX(leftwards ? -1 : 1);
    _sky.addChild(_player.graphic);
}

void Pterodactyl::addLeg(Point to, Seconds time) {
    _flight.to(time, Ease::Linear, {{_player.graphic->xProperty(), to.x}, {_player.graphic->yProperty(), to.y}});
}

void Pterodactyl::dropEgg(std::size_t index) {
    // Emptying the entry lets an egg drop only once, however often its index comes up. An egg that
    // has been destroyed meanwhile is skipped.
    if (const auto egg = std::exchange(_carried[index], {}).lock()) {
        egg->drop();
    }
}

} // namespace com::marrowjet::haf
