/*
 * Plays at random until enough ticks have passed or the game quits. Each turn picks one antic from
 * a weighted table, performs it through the driver's pointer and stage, and now and then draws a
 * frame. The antics aim at areas where something is likely to respond, and `play` picks its area
 * by the current screen. A logbook listens all the while and is printed at the end.
 */
#include "tools/drive/Monkey.hpp"

#include "game/screens/menus/MegaDigRules.hpp"
#include "platform/host/Application.hpp"
#include "tools/drive/Logbook.hpp"
#include "tools/drive/State.hpp"

#include <array>

namespace drive {
namespace {

using namespace com::marrowjet::haf;

// Where things are that chance alone would seldom hit.
constexpr Rect ANYWHERE{-480, -650, 960, 1300};
// Left, top, width and height, from the stage's centre: x runs from -340 to 340 and y from -620 to
// 620.
constexpr Rect BUTTONS{-340, -620, 680, 1240};
constexpr Rect TOP_BAR{-480, -640, 840, 130};
constexpr Rect BENCH{-340, 240, 680, 360};
constexpr Rect SKULL{-60, 360, 120, 120};
constexpr Rect LANE{-300, -640, 600, 640};
constexpr Rect MUSEUM_BAND{-340, -540, 680, 640};
constexpr Rect MUSEUM_SLOTS{-340, 190, 680, 280};
constexpr int LOOSE_PIECES = 8;

/// Drawing costs as much as hundreds of ticks.
constexpr int ANTICS_PER_FRAME = 12;

class Monkey {
public:
    // A stream of its own, so that its choices do not use up the game's.
    Monkey(Driver& driver, Logbook& logbook)
        : _driver(driver), _logbook(logbook), _random(~driver.options().seed + Clock::ticks()) {}

    void act() {
        struct Antic {
            int percent;
            void (Monkey::*perform)();
        };
        // The percentages must add up to 100, or the walk below could run past the end of the
        // table.
        static constexpr std::array<Antic, 9> ANTICS{{{30, &Monkey::tap},
                                                      {5, &Monkey::tapTopBar},
                                                      {6, &Monkey::tapTwice},
                                                      {4, &Monkey::drum},
                                                      {10, &Monkey::dragAnywhere},
                                                      {28, &Monkey::play},
                                                      {11, &Monkey::wait},
                                                      {2, &Monkey::resize},
                                                      {4, &Monkey::lookAway}}};
        // Takes each share off the roll until the rest falls within one. A roll of 37 loses 30 for
        // `tap` and 5 for `tapTopBar`; the 2 left is below 6, so `tapTwice` is chosen.
        const Antic* antic = ANTICS.data();
        for (int roll = _random.below(100); roll >= antic->percent; ++antic) {
            roll -= antic->percent;
        }
        (this->*antic->perform)();

        if (_random.below(ANTICS_PER_FRAME) == 0) {
            _driver.host().draw();
            _logbook.note("framesDrawn");
        }
    }

private:
    Point within(const Rect& area) {
        // Values in braces are evaluated from left to right, so x is always drawn before y and the
        // same random stream gives the same point.
        return {_random.between(area.x, area.right()), _random.between(area.y, area.bottom())};
    }

    void drag(const Rect& from, const Rect& to, int restTicks = 0) {
        _driver.down(within(from));
        const Point goal = within(to);
        _driver.move(goal, 1 + _random.below(20));
        // Holds the pointer still over the goal before letting go; with no rest the release
        // follows the last step at once.
        _driver.tick(restTicks);
        _driver.up();
    }

    void tap() { _driver.tap(within(BUTTONS)); }
    void tapTopBar() { _driver.tap(within(TOP_BAR)); }
    void dragAnywhere() { drag(ANYWHERE, ANYWHERE); }
    void wait() { _driver.tick(_random.below(90)); }

    void tapTwice() {
        const Point point = within(BUTTONS);
        _driver.tap(point);
        _driver.tick(_random.below(4));
        _driver.tap(point);
    }

    /// Taps as fast as the stage takes them, with no hover between.
    void drum() {
        for (int left = 2 + _random.below(6); left > 0; --left) {
            _driver.down(within(BUTTONS));
            _driver.up();
        }
    }

    /// Roughly what the screen is for.
    void play() {
        const std::string screen = screenName();
        if (screen == "GameScreen" && _random.below(4) == 0) {
            drag(SKULL, LANE);
        } else if (screen == "GameScreen") {
            drag(BENCH, SKULL, _random.below(12));
        } else if (screen == "MegaDigScreen") {
            const Point piece = loosePlace(_random.below(LOOSE_PIECES));
            const Point slot = DIG_SLOT_POINTS.at(_random.below(NUM_DIG_SLOTS));
            // Areas of no size make `within` give exactly these points.
            drag({piece.x, piece.y, 0, 0}, {slot.x, slot.y, 0, 0});
        } else if (screen == "MuseumScreen") {
            drag(MUSEUM_BAND, MUSEUM_SLOTS);
        } else {
            tap();
        }
    }

    void resize() {
        // Half, three quarters or the whole of the height in the options: 640, 960 or 1280 for
        // 1280. Multiplying before dividing keeps the fraction from being cut to 0.
        const int height = _driver.options().height * (2 + _random.below(3)) / 4;
        _driver.stage().resize(static_cast<int>(height * _random.between(0.25, 1.8)), height);
    }

    void lookAway() {
        // Half of the time the focus goes while a press is still held. No release follows here, so
        // the next antic starts from that state.
        if (_random.below(2) == 0) {
            _driver.down(within(BUTTONS));
        }
        _driver.stage().setActive(false);
        // The stage must be active again on return, since the driver does not tick an inactive one
        // and the loop in `monkey` waits for ticks to pass.
        _driver.stage().setActive(true);
    }

    Driver& _driver;
    Logbook& _logbook;
    platform::RandomStream _random;
};

} // namespace

void monkey(Driver& driver, int ticks, std::ostream& output) {
    driver.stage().setActive(true);
    Logbook logbook(driver);
    const long end = Clock::ticks() + ticks;
    for (Monkey player(driver, logbook); Clock::ticks() < end && !platform::host::Application::isExiting();) {
        player.act();
    }
    logbook.print(output);
}

} // namespace drive
