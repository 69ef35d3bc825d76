#include "tools/drive/Monkey.hpp"

#include "platform/host/Application.hpp"

#include <array>

namespace drive {
namespace {

using platform::Clock;

class Monkey {
public:
    // A stream of its own, so that its choices do not use up the game's.
    explicit Monkey(Driver& driver) : _driver(driver), _random(~driver.options().seed + Clock::ticks()) {}

    void act() {
        struct Antic {
            int weight;
            void (Monkey::*perform)();
        };
        static constexpr std::array<Antic, 7> ANTICS{{{50, &Monkey::tap},
                                                      {8, &Monkey::tapTwice},
                                                      {16, &Monkey::drag},
                                                      {10, &Monkey::fling},
                                                      {12, &Monkey::wait},
                                                      {2, &Monkey::resize},
                                                      {2, &Monkey::lookAway}}};
        int roll = _random.below(100);
        for (const Antic& antic : ANTICS) {
            if ((roll -= antic.weight) < 0) {
                (this->*antic.perform)();
                return;
            }
        }
    }

private:
    Point anywhere() { return {_random.between(-400, 400), _random.between(-650, 650)}; }

    void tap() { _driver.tap(anywhere()); }

    void tapTwice() {
        const Point point = anywhere();
        _driver.tap(point);
        _driver.tick(_random.below(4));
        _driver.tap(point);
    }

    void drag() {
        _driver.down(anywhere());
        const Point to = anywhere();
        _driver.move(to, 1 + _random.below(20));
        _driver.up();
    }

    /// Upwards from where the dinosaur waits on the bench.
    void fling() {
        _driver.down({_random.between(-60, 60), _random.between(360, 480)});
        const Point to{_random.between(-300, 300), _random.between(-640, 0)};
        _driver.move(to, 2 + _random.below(14));
        _driver.up();
    }

    void wait() { _driver.tick(_random.below(60)); }

    void resize() {
        _driver.stage().resize(static_cast<int>(_random.between(200, 1400)), 720 + 280 * _random.below(3));
    }

    void lookAway() {
        if (_random.below(2) == 0) {
            _driver.down(anywhere());
        }
        _driver.stage().setActive(false);
        _driver.stage().setActive(true);
    }

    Driver& _driver;
    platform::RandomStream _random;
};

} // namespace

void monkey(Driver& driver, int ticks) {
    driver.stage().setActive(true);
    const long end = Clock::ticks() + ticks;
    for (Monkey player(driver); Clock::ticks() < end && !platform::host::Application::isExiting();) {
        player.act();
    }
}

} // namespace drive
