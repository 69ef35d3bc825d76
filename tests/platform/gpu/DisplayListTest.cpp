/*
 * Checks the tree of display objects: bounds, hit tests, parenthood, and how touches travel
 * through it. The touch tests share a fixture whose listeners write each event down as a line of
 * text. A touch is dispatched on the stage, handled in the next tick, and compared with the lines
 * heard since the last one. Positions are given in stage units but heard in those of a sprite
 * scaled by 2, so 10 is heard as 5.
 */
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/gpu/Touch.hpp"
#include "tests/support/GpuScene.hpp"

#include <numbers>

namespace platform::gpu {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(DisplayList, BoundsFollowTheChildrenThroughScaleAndRotation) {
    Sprite sprite;
    addBlock(sprite, {10, 10, 20, 10}, RED);
    addBlock(sprite, {0, 0, 40, 5}, RED)->setRotation(std::numbers::pi / 2);
    sprite.add<Sprite>()->setPosition(900, 900);
    sprite.setScale(2);
    sprite.setX(100);

    // The turned block covers x -5 to 0 and y 0 to 40, the other x 10 to 30 and y 10 to 20;
    // together that is 35 by 40 from x = -5. Scaled by 2 and moved by 100 it starts at 90 and
    // measures 70 by 80. The empty sprite at 900 adds nothing.
    const Rect bounds = sprite.bounds();
    EXPECT_NEAR(bounds.x, 90, 1e-9);
    EXPECT_NEAR(bounds.width, 70, 1e-9);
    EXPECT_NEAR(bounds.height, 80, 1e-9);
}

TEST(DisplayList, HitTestsFindTheTopmostLeafThatCounts) {
    Sprite sprite;
    const auto bottom = addBlock(sprite, {0, 0, 10, 10}, RED);
    const auto top = addBlock(sprite, {5, 0, 10, 10}, RED);
    const auto group = sprite.add<Sprite>();
    addBlock(*group, {0, 0, 20, 20}, RED);
    group->setTouchable(false);
    addBlock(sprite, {0, 0, 20, 20}, RED)->setVisible(false);
    addBlock(sprite, {0, 0, 20, 20}, RED)->setScale(0);

    EXPECT_EQ(sprite.hitTest({7, 5}), top.get());
    EXPECT_EQ(sprite.hitTest({7, 5}, [&](const DisplayObject& leaf) { return &leaf != top.get(); }), bottom.get());
    // Only the untouchable, the invisible and the zero-scaled objects were meant to reach x = 17;
    // the two that count end at 10 and 15.
    EXPECT_EQ(sprite.hitTest({17, 5}), nullptr);
}

TEST(DisplayList, AChildHasOneParentAndNeverItself) {
    const auto outer = std::make_shared<Sprite>();
    const auto inner = outer->add<Sprite>();
    const auto child = outer->add<Sprite>();
    // An index past the end puts the child last, and adding it here takes it away from its former
    // parent.
    inner->addChildAt(child, 99);
    EXPECT_EQ(outer->numChildren(), 1);
    EXPECT_EQ(child->parent(), inner.get());
    // outer holds inner, which holds child, so this would close a ring.
    EXPECT_THROW(child->addChild(outer), std::logic_error);
}

TEST(DisplayList, ATweenMayOutliveItsObject) {
    Lifetime lifetime;
    auto sprite = std::make_shared<Sprite>();
    const Tween tween = Tween(lifetime).to(Seconds{1}, Ease::Linear, {{sprite->xProperty(), 60}});
    Ticker::tick(30);
    // The tween moves one unit a tick, so the tolerance allows for being one tick off.
    EXPECT_NEAR(sprite->x(), 30, 1.01);
    sprite.reset();
    // The tween would run for 30 more ticks, now with a property whose sprite no longer exists.
    Ticker::tick(40);
    EXPECT_FALSE(tween.isPlaying());
}

// The order of the members matters: the band needs the scene's root, its blocks need the band, and
// the lifetime comes last so that it ends the listeners before what they use is destroyed. The
// piece lies over the left third of the backing, up to 20 on the stage, and the backing reaches
// 60.
struct Touches : testing::Test, GpuScene {
    Touches() {
        band->setScale(2);
        listen(*piece, "piece");
        listen(*band, "band");
    }

    void listen(DisplayObject& object, const std::string& name) {
        object.onTouch.add(lifetime, [this, name](const TouchEvent& event) {
            // Indexed by the value of the phase, so the names must keep the order of TouchPhase.
            constexpr std::array PHASES{"hover", "began", "moved", "ended"};
            const Touch* touch = event.touch();
            heard.push_back(touch == nullptr ? name + " left"
                                             : joinWords(name, PHASES.at(static_cast<std::size_t>(touch->phase)),
                                                         touch->location(*band).x, touch->movement(*band).x));
        });
    }

    std::vector<std::string> send(TouchPhase phase, double x) {
        host.stage().onTouch.dispatch({phase, {x, 10}});
        Ticker::tick();
        // Empties the record as it returns it, so each call reports its own events only.
        return std::exchange(heard, {});
    }

    std::shared_ptr<Sprite> band = root.add<Sprite>();
    std::shared_ptr<Image> backing = addBlock(*band, {0, 0, 30, 10}, RED);
    std::shared_ptr<Image> piece = addBlock(*band, {0, 0, 10, 10}, RED);
    std::vector<std::string> heard;
    Lifetime lifetime;
};

TEST_F(Touches, ADragBubblesAndStaysWithThoseWhoHeardItBegin) {
    EXPECT_THAT(send(TouchPhase::Began, 10), ElementsAre("piece began 5 0", "band began 5 0"));
    root.addChild(piece);
    // The route was fixed when the touch began: the band still hears it although the piece has
    // left it and 90 lies beyond both. The movement is (90 - 10) / 2 = 40.
    EXPECT_THAT(send(TouchPhase::Moved, 90), ElementsAre("piece moved 45 40", "band moved 45 40"));
    EXPECT_THAT(send(TouchPhase::Ended, 90), ElementsAre("piece ended 45 0", "band ended 45 0"));
    EXPECT_THAT(send(TouchPhase::Began, 90), ElementsAre());
}

TEST_F(Touches, OnlyWhatAHoverLeavesIsToldSo) {
    send(TouchPhase::Hover, 10);
    EXPECT_THAT(send(TouchPhase::Hover, 40), ElementsAre("piece left", "band hover 20 15"));
    EXPECT_THAT(send(TouchPhase::Hover, 90), ElementsAre("band left"));
}

TEST_F(Touches, AListenerMayDestroyTheTouchedObject) {
    const std::weak_ptr<Image> watched = piece;
    // Gives up the fixture's reference as well as the parent's, so nothing shown here keeps the
    // image once the event has been handled.
    piece->onTouch.add(lifetime, [this](const TouchEvent&) { std::exchange(piece, nullptr)->removeFromParent(true); });
    EXPECT_THAT(send(TouchPhase::Began, 10), ElementsAre("piece began 5 0", "band began 5 0"));
    EXPECT_TRUE(watched.expired());
    EXPECT_THAT(send(TouchPhase::Ended, 10), ElementsAre("band ended 5 0"));
}

} // namespace
} // namespace platform::gpu
