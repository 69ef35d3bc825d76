/*
 * Checks how raw key, mouse and gamepad input becomes controller features and button prompts. The
 * first tests drive ControllerFeature and a small controller directly; the rest send input through
 * a host stage to the static control managers, which find the controllers registered with them.
 * Keys and pointer moves are posted and handled by the next tick, while gamepad changes take
 * effect at once. The device last used picks the display map, and input that switches it away from
 * the mouse is swallowed instead of reaching the controller.
 */
#include "framework/control/AbstractController.hpp"
#include "framework/control/ControlManager.hpp"
#include "framework/control/GameInputControlManager.hpp"
#include "framework/control/KeyboardControlManager.hpp"
#include "framework/control/MouseControlManager.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/host/Stage.hpp"

#include <gtest/gtest.h>

namespace com::pellbrook::control {
namespace {

using Keyboard = KeyboardControlManager;
using Pads = GameInputControlManager;
using platform::Ticker;

struct Controller : AbstractController {
    // Names the members for the base class, which works on them as a group, for instance when one
    // is consumed or the controller is disabled.
    Controller() { setFeatures({{"jump", jump}, {"duck", duck}, {"steer", steer}}); }

    ControllerFeature jump;
    ControllerFeature duck;
    ControllerFeature steer{false};
};

TEST(ControllerFeature, RescalesWhatLiesOutsideTheDeadZone) {
    const struct {
        double raw;
        bool reverse;
        double value;
        bool on;
    } cases[]{{0.2, false, 0, false},    {0.3, false, 0.125, false},   {0.4, false, 0.25, true},
              {-0.5, true, 0.375, true}, {-0.5, false, -0.375, false}, {1, false, 1, true}};
    for (const auto& c : cases) {
        ControllerFeature feature;
        feature.reverse = c.reverse;
        feature.setValue(c.raw);
        EXPECT_NEAR(feature.value(), c.value, 1e-12) << c.raw;
        EXPECT_EQ(feature.on(), c.on) << c.raw;
    }
}

TEST(ControllerFeature, DrivesAButtonOnlyWhileItIsMoved) {
    Controller c;
    c.steer.setValue(-1);
    c.steer.setToBinary(c.duck, -0.5, false);
    c.steer.setToBinary(c.jump, 0.5, true);
    EXPECT_TRUE(c.duck.on());
    EXPECT_FALSE(c.jump.on());

    // 0.1 falls in the dead zone, so steer reads 0 and the next call leaves duck as it was instead
    // of releasing it.
    c.steer.setValue(0.1);
    c.steer.setToBinary(c.duck, -0.5, false);
    EXPECT_TRUE(c.duck.on());
}

TEST(Controller, ConsumingHidesAChangeFromLaterReaders) {
    Controller c;
    c.jump.setValue(1);
    c.duck.setValue(1);
    c.steer.setValue(1);
    // With false only jump's change is hidden, so duck can still be consumed; without the argument
    // the controller's other changes go too, steer's among them.
    EXPECT_TRUE(c.jump.consumeJustOn(false));
    EXPECT_FALSE(c.jump.justOn());
    EXPECT_TRUE(c.duck.consumeJustOn());
    EXPECT_FALSE(c.steer.justOn());

    // Setting the same value again is no change, so the consumed press does not come back.
    c.jump.setValue(1);
    EXPECT_FALSE(c.jump.changed);
}

TEST(Controller, TimesChangesAndReleasesItsButtonsWhenDisabled) {
    Controller c;
    c.jump.setValue(1);
    // The second argument is the time. A reset stamps the changes made since the one before, so
    // this press gets time 1.
    c.reset(1, 1);
    EXPECT_TRUE(c.used);
    EXPECT_EQ(c.jump.timeSincePreviousChange, std::numeric_limits<double>::max());
    EXPECT_TRUE(c.noOtherFeatures(c.jump));
    EXPECT_FALSE(c.noOtherFeatures(c.duck));

    c.enabled = false;
    // Disabling takes effect here: the reset itself releases jump. That release is stamped by the
    // next reset, at 3, which is 3 - 1 = 2 after the press.
    c.reset(1, 2);
    EXPECT_TRUE(c.jump.justOff());
    c.reset(1, 3);
    EXPECT_EQ(c.jump.timeSincePreviousChange, 2);
    EXPECT_EQ(c.jump.timeOfChange, 3);
    EXPECT_FALSE(c.noOtherFeatures(c.duck)) << "released too recently";
}

class Input : public testing::Test {
protected:
    Input() {
        // Set before init, so that the managers start with gamepads supported.
        stage.gamepads.isSupported = true;
        ControlManager::init(stage, true, true, true);
        MouseControlManager::mouseEnabled = true;
        // Only the keyboard is registered here; tests that use a pad register the controller with
        // it themselves.
        Keyboard::registerController(controller);
    }

    void down(std::string_view key) {
        stage.postKeyDown(Keyboard::keyToKeyCode(key));
        Ticker::tick();
    }
    void up(std::string_view key) {
        stage.postKeyUp(Keyboard::keyToKeyCode(key));
        Ticker::tick();
    }
    void moveMouse() {
        // Moves on from the current place, so that each call is a real movement.
        stage.postPointerMove(stage.pointer() + Point{2, 2});
        Ticker::tick();
    }

    host::Stage stage{100, 100};
    Controller controller;
    // Declared last and so destroyed first: the handlers tied to it let go while the stage and
    // controller still exist.
    Lifetime lifetime;
};

TEST_F(Input, TellsSingleDoubleAndHeldPressesApart) {
    std::string heard;
    // Key names ignore case, so all three handlers listen to the same key.
    Keyboard::registerKeyPress(lifetime, "F6", [&] { heard += 's'; });
    Keyboard::registerKeyPress(
        lifetime, "f6", [&] { heard += 'd'; }, true);
    Keyboard::registerKeyPress(
        lifetime, "f6", [&] { heard += 'h'; }, false, true);
    const auto tap = [&](std::string_view key, int ticksUntilNext) {
        down(key);
        up(key);
        // Pressing and releasing took one tick each, so the next press comes exactly
        // ticksUntilNext after this one.
        Ticker::tick(ticksUntilNext - 2);
    };

    // The second press follows in 9 ticks and is a double. The third is single although it is just
    // as close, since a double uses up both its presses. The fourth comes 9 after that and doubles
    // nothing further only if the pairing had restarted, so read the result string as a whole.
    for (const int gap : {9, 9, 13, 3}) {
        tap("f6", gap);
    }
    // Another key in between breaks the pair, so the next f6 is single though only 6 ticks after
    // the last. Its two repeats without a release count as held.
    tap("a", 3);
    down("f6");
    down("f6");
    down("f6");
    EXPECT_EQ(heard, "sdssshh");
}

TEST_F(Input, AHandledKeyGoesNoFurther) {
    std::string heard;
    Keyboard::addKey(controller.jump, "space");
    // Returning true marks the key as handled: later handlers, the controller and the stage's own
    // listeners do not get it. A handler that returns nothing lets it pass.
    const Connection first = Keyboard::registerKeyPress(lifetime, "space", [] { return true; });
    Keyboard::registerKeyPress(lifetime, "space", [&] { heard += "second "; });
    stage.onKeyDown.add(lifetime, [&](host::KeyEvent&) { heard += "stage"; });

    down("space");
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(controller.jump.on());

    up("space");
    Keyboard::unregisterKeyPress(first);
    // Waits long enough that the next press is not taken for the second half of a double.
    Ticker::tick(20);
    down("space");
    EXPECT_EQ(heard, "second stage");
    EXPECT_TRUE(controller.jump.on());
    up("space");
    EXPECT_FALSE(controller.jump.on());
}

TEST_F(Input, TheKeyThatSwitchesThePromptsIsEaten) {
    ControlManager::controlDisplayMapMouse = &ControlDisplayMap::MAP_TOUCH;
    ControlManager::controlDisplayMapKeyboard = &ControlDisplayMap::MAP_KEYBOARD;
    Keyboard::addKey(controller.jump, "C");
    Keyboard::addKey(controller.duck, "down");
    moveMouse();
    EXPECT_TRUE(MouseControlManager::mouseActive());
    EXPECT_EQ(ControlManager::getFeatureFrame(controller.jump), 43);

    // This press only moves the prompts from mouse to keyboard. The cursor is still shown and jump
    // stays off.
    down("c");
    EXPECT_FALSE(controller.jump.on());
    EXPECT_FALSE(MouseControlManager::mouseActive());
    EXPECT_TRUE(stage.cursors.isVisible());
    EXPECT_EQ(ControlManager::getFeatureFrame(controller.jump), 3);
    EXPECT_EQ(ControlManager::getFeatureFrame(controller.duck), 28);
    // A feature without a key gets frame 0.
    EXPECT_EQ(ControlManager::getFeatureFrame(controller.steer), 0);

    up("c");
    // With the keyboard already active, the same key now reaches jump and hides the cursor.
    down("c");
    EXPECT_TRUE(controller.jump.on());
    EXPECT_FALSE(stage.cursors.isVisible());
}

TEST_F(Input, ForcedAndBannedMapsAndTheGamepadLockOverruleTheDevice) {
    ControlManager::controlDisplayMapMouse = &ControlDisplayMap::MAP_TOUCH;
    ControlManager::controlDisplayMapForced = &ControlDisplayMap::MAP_TV_REMOTE;
    moveMouse();
    controller.jump.simpleType = "next";
    EXPECT_EQ(ControlManager::getFeatureFrame(controller.jump), 48);

    ControlManager::controlDisplayMapsBanned = {&ControlDisplayMap::MAP_TV_REMOTE};
    ControlManager::lockToGamePad = true;
    stage.gamepads.add({1, "linux/ps4"});
    moveMouse();
    // The map is banned, yet it stays: while a pad is connected, the lock keeps mouse movement
    // from choosing another.
    EXPECT_EQ(ControlManager::controlDisplayMap, &ControlDisplayMap::MAP_TV_REMOTE);

    stage.gamepads.remove(1);
    moveMouse();
    // Without the pad the mouse chooses again. The forced map is banned, so the mouse's own map is
    // used.
    EXPECT_EQ(ControlManager::controlDisplayMap, &ControlDisplayMap::MAP_TOUCH);
}

TEST_F(Input, APadSwitchesThePromptsAndThenDrivesItsSlot) {
    Pads::registerController(controller);
    Pads::addControl(controller.jump, "action_right");
    stage.gamepads.add({7, "linux/ps4"});
    EXPECT_EQ(Pads::deviceOf(controller), 7);
    // Makes the mouse the active device, so that the first press on the pad has prompts to switch.
    moveMouse();

    stage.gamepads.change(7, "action_right", 1);
    EXPECT_FALSE(controller.jump.on());
    EXPECT_FALSE(stage.cursors.isVisible());
    EXPECT_EQ(ControlManager::getFeatureFrame(controller.jump), 40);

    stage.gamepads.change(7, "action_right", 0);
    stage.gamepads.change(7, "action_right", 1);
    EXPECT_TRUE(controller.jump.on());

    Pads::sanityCheck = [](const std::string&, double, int) { return false; };
    // The check turns the reading down, so the release is ignored and jump stays on.
    stage.gamepads.change(7, "action_right", 0);
    EXPECT_TRUE(controller.jump.on());

    stage.gamepads.remove(7);
    EXPECT_EQ(Pads::deviceOf(controller), std::nullopt);
}

TEST_F(Input, ADestroyedControllerIsForgotten) {
    ControlManager::controlDisplayMapKeyboard = &ControlDisplayMap::MAP_KEYBOARD;
    stage.gamepads.add({1, "linux/xbox360"});
    auto passing = std::make_unique<Controller>();
    Keyboard::registerController(*passing);
    Keyboard::addKey(passing->jump, "x");
    Pads::registerController(*passing);
    Pads::addControl(passing->jump, "action_down");
    passing.reset();

    // Neither input may touch the destroyed controller, nor count as use of a device: the map
    // stays null although one is set for the keyboard.
    down("x");
    stage.gamepads.change(1, "action_down", 1);
    EXPECT_EQ(ControlManager::controlDisplayMap, nullptr);
}

} // namespace
} // namespace com::pellbrook::control
