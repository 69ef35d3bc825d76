/*
 * Posts raw pointer, focus and size changes to a stage and checks what listeners hear of them on
 * the following ticks. The fixture spells the events into one string, so a comparison covers their
 * order as well as their number. A last test checks that an action bound to several gamepad
 * controls is reported as one press.
 */
#include "platform/host/Stage.hpp"

#include "platform/core/Ticker.hpp"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace platform::host {
namespace {

struct StageTest : testing::Test {
    StageTest() {
        stage.onResize.add(owner, [this] { events += "resize "; });
        stage.onDeactivate.add(owner, [this] { events += "deactivate "; });
        stage.onPointerDown.add(owner, [this](auto&) { events += "down "; });
        stage.onPointerUp.add(owner, [this](auto&) { events += "up "; });
        stage.onClick.add(owner, [this](auto&) { events += "click "; });
        stage.onTouch.add(owner, [this](const Touch& touch) {
            // The phase serves as an index, so the words must stand in the order of its
            // enumerators.
            events += std::array{"hover ", "began ", "moved ", "ended "}.at(static_cast<std::size_t>(touch.phase));
        });
    }

    // Hands over the events since the last call and clears them, so that each expectation covers
    // just its own tick.
    std::string tick() {
        Ticker::tick();
        return std::exchange(events, "");
    }

    Stage stage{200, 300};
    std::string events;
    Lifetime owner;
};

TEST_F(StageTest, AQuickTapTakesTwoTicks) {
    stage.postPointerMove({1, 1});
    stage.postPointerDown({5, 6});
    stage.postPointerMove({7, 7});
    stage.postPointerUp({7, 8});
    // The first tick stops at the press, although the move and release are already posted, so the
    // pointer still reads (5, 6). A tap shorter than a tick is thus seen as down for one. The
    // resize is the stage's first, with no call to resize.
    EXPECT_EQ(tick(), "resize hover down began ");
    EXPECT_EQ(stage.pointer(), (Point{5, 6}));
    EXPECT_EQ(tick(), "moved up click ended ");
}

TEST_F(StageTest, AStoppedPressReachesNobodyElse) {
    // Priority 1 puts this listener ahead of the fixture's, so neither "down" nor the touch's
    // "began" is heard. The release still counts as up and click, but no touch ends that had not
    // begun.
    stage.onPointerDown.add(
        owner, [](PointerEvent& event) { event.stopPropagation(); }, 1);
    stage.postPointerDown({});
    stage.postPointerUp({});
    EXPECT_EQ(tick(), "resize ");
    EXPECT_EQ(tick(), "up click ");
}

TEST_F(StageTest, LosingFocusReleasesThePointerWithoutAClick) {
    stage.postPointerDown({});
    tick();
    stage.setActive(false);
    stage.setActive(true);
    stage.postPointerUp({});
    stage.resize(0, 100);
    // The release comes from losing focus, and the one posted afterwards adds no second "up". The
    // resize to a width of 0 is not announced.
    EXPECT_EQ(tick(), "up ended deactivate ");
}

TEST(ActionBinder, AnActionLastsWhileAnyOfItsControlsIsHeld) {
    Gamepads pads;
    pads.add({40, "linux/ps4"});
    pads.add({41, "linux/xbox360"});
    ActionBinder binder(pads);
    binder.addBinding("jump", "action_down", 1);
    binder.addBinding("jump", "rb", 1);
    std::vector<double> values;
    Lifetime owner;
    binder.onChange.add(owner, [&](const std::string&, double value, int) { values.push_back(value); });

    pads.change(40, "action_down", 1);
    EXPECT_TRUE(values.empty());
    pads.change(41, "action_down", 1);
    pads.change(41, "rb", 1);
    // The other control is still held, so the value stays 1 and nothing is reported until that one
    // is let go too.
    pads.change(41, "action_down", 0);
    EXPECT_EQ(values, (std::vector<double>{1}));
    pads.change(41, "rb", 0);
    EXPECT_EQ(values, (std::vector<double>{1, 0}));
}

} // namespace
} // namespace platform::host
