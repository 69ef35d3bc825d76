/*
 * Drives FlAnClick through a stage with posted pointer events and checks which areas click, which
 * frame each button shows and which cursor is named. An event is only posted; it takes effect in
 * frame(), which runs one whole pass of the clock, the cursor and the click update. Handlers
 * append the path of their area to one shared string, so a test reads the order and number of
 * calls from it. The two standard areas lie apart, a from x 0 to 100 and b from x 200 to 300.
 */
#include "framework/flan/control/FlAnClick.hpp"

#include "framework/control/MouseControlManager.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/host/Stage.hpp"
#include "tests/framework/flan/TestClips.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr Point ON_A{50, 50};
constexpr Point ON_B{250, 50};
constexpr Point ELSEWHERE{500, 500};

class FlAnClickTest : public testing::Test {
protected:
    FlAnClickTest() {
        control::MouseControlManager::mouseEnabled = true;
        control::MouseControlManager::init(stage);
        ClipBuilder clip;
        player = std::make_unique<FlAnPlayer>(clip.root({{clip.flipbook("a", 7), clip.flipbook("b", 3)}}));
        click = std::make_unique<FlAnClick>(*player, stage);
        click->addArea("a", record, {0, 0, 100, 100});
        click->addArea("b", record, {200, 0, 100, 100});
    }

    // The reset has to come before the update, in which an area under the pointer names its
    // cursor, and applying comes last. That is how the cursor falls back to "auto" once the
    // pointer has left.
    void frame() {
        platform::Ticker::tick();
        FlAnClick::resetCursor();
        click->update();
        FlAnClick::applyCursor(stage);
    }
    void move(Point to) {
        stage.postPointerMove(to);
        frame();
    }
    void press(Point at) {
        stage.postPointerDown(at);
        frame();
    }
    void release(Point at) {
        stage.postPointerUp(at);
        frame();
    }
    /// What a tap there clicks.
    std::string tap(Point at) {
        clicks.clear();
        press(at);
        release(at);
        return clicks;
    }

    // Members are destroyed in reverse order, so click goes before the player and the stage it was
    // built on.
    host::Stage stage{720, 1280};
    std::unique_ptr<FlAnPlayer> player;
    std::unique_ptr<FlAnClick> click;
    std::string clicks;
    const FlAnClick::Handler record = [this](std::string_view path) { clicks += path; };
};

TEST_F(FlAnClickTest, ShowsEachStateAsItsFrameAndNamesTheCursor) {
    click->setDownFrame("a", 7);
    move(ON_A);
    EXPECT_EQ(player->getCurrentFrame("a"), 2);
    EXPECT_EQ(stage.cursors.current(), "button");
    press(ON_A);
    EXPECT_EQ(player->getCurrentFrame("a"), 7);
    release(ON_A);
    EXPECT_EQ(player->getCurrentFrame("a"), 2);
    move(ELSEWHERE);
    EXPECT_EQ(player->getCurrentFrame("a"), 1);
    EXPECT_EQ(stage.cursors.current(), "auto");

    FlAnClick::touchMode = true;
    EXPECT_EQ(tap(ON_A), "a");
    // In touch mode the button returns to frame 1 after the release, where the mouse left it on
    // frame 2.
    EXPECT_EQ(player->getCurrentFrame("a"), 1);
}

TEST_F(FlAnClickTest, ClicksOnlyWhenThePressEndsWhereItBegan) {
    press(ON_A);
    move(ON_B);
    release(ON_B);
    EXPECT_EQ(clicks, "");

    press(ON_A);
    move(ELSEWHERE);
    move(ON_A);
    release(ON_A);
    EXPECT_EQ(clicks, "a");
}

TEST_F(FlAnClickTest, APressCanBeTakenBack) {
    const std::vector<Callback> ways{[this] { click->cancel(); },
                                     [this] {
                                         stage.setActive(false);
                                         stage.setActive(true);
                                     },
                                     [this] { click->setEnabled("a", false); }};
    // Disabling stands last in the list because nothing enables "a" again, and a way tried after
    // it would prove nothing.
    for (const Callback& takeBack : ways) {
        press(ON_A);
        takeBack();
        release(ON_A);
        EXPECT_EQ(clicks, "");
    }
}

TEST_F(FlAnClickTest, ATapWhileSwitchedOffIsNotSavedUp) {
    click->soloEnabled = false;
    tap(ON_A);
    click->soloEnabled = true;
    frame();
    EXPECT_EQ(clicks, "");
}

TEST_F(FlAnClickTest, TheNearestCentreWinsAndTheLaterAreaBreaksATie) {
    // This replaces the first area of "b", whose centre moves to x 90, while that of "a" is at 50.
    // At x 69 the distances are 21 and 19, so "a" wins; at 70 both are 20 and the area added later
    // wins. ON_B now hits nothing.
    click->addArea("b", record, {40, 0, 100, 100});
    EXPECT_EQ(tap({69, 50}), "a");
    EXPECT_EQ(tap({70, 50}), "b");
    EXPECT_EQ(player->getCurrentFrame("a"), 1);
    EXPECT_EQ(tap(ON_B), "");
}

TEST_F(FlAnClickTest, AreasTurnWrapAndFollowTheBatch) {
    // Doubled, the corner lies at 500, 500 and the sides are 10 long. The quarter turn about that
    // corner swings the area to x 490 to 500, so 499 is inside and 501 is not.
    click->addArea("turned", record, {250, 250, 5, 5}, 90, 2);
    EXPECT_EQ(tap({499, 505}), "turned");
    EXPECT_EQ(tap({501, 505}), "");

    player->graphic->setX(600);
    click->wrapX = 300;
    // In the space of the batch x is 590 - 600 = -10, which wraps by 300 to 290, inside "b".
    EXPECT_EQ(tap({590, 50}), "b");
    EXPECT_EQ(click->mouse().x, 290);
}

TEST_F(FlAnClickTest, DragsComeAtThePressAndWithEachMove) {
    click->addArea("a", {}, {0, 0, 100, 100}, 0, 1, 0, record);
    move(ON_A);
    press(ON_A);
    // A frame without a move adds no drag, so the two calls come from the press and from the move
    // after it.
    frame();
    move({60, 60});
    EXPECT_EQ(clicks, "aa");
}

TEST_F(FlAnClickTest, AbsorbsOnlyPressesOnItsAreas) {
    Lifetime lifetime;
    int presses = 0;
    stage.onPointerDown.add(lifetime, [&](auto&) { ++presses; });
    move(ELSEWHERE);
    click->absorbsMouseEvent = true;
    EXPECT_EQ(tap(ON_A), "a");
    tap(ELSEWHERE);
    EXPECT_EQ(presses, 1);
}

TEST_F(FlAnClickTest, ACallbackMayRetireItsButtonOrDeleteEverything) {
    // The handler runs inside the update of the release. Frame 4 must outlast the rest of that
    // update, which may not put the button back to one of its own states.
    const auto greyOut = [this](std::string_view path) {
        click->removeArea(path);
        player->gotoAndStop(4, path);
    };
    click->addArea("a", greyOut, {0, 0, 100, 100});
    tap(ON_A);
    EXPECT_EQ(player->getCurrentFrame("a"), 4);

    const auto deleteAll = [this](std::string_view path) {
        player.reset();
        click.reset();
        // The path is read after both objects are gone, so it must not point into either of them.
        clicks = path;
    };
    click->addArea("b", deleteAll, {200, 0, 100, 100});
    EXPECT_EQ(tap(ON_B), "b");
}

} // namespace
} // namespace test
