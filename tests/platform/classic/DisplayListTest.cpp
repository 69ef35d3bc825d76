/*
 * Checks the classic display list: matrices, parents, timelines and its place over the GPU layer.
 * Changes to parents and stage show at once, while timelines, tweens and the release of removed
 * children wait for Ticker::tick(), so the tests tick before they look at those.
 */
#include "platform/classic/Display.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/core/Tween.hpp"
#include "platform/gpu/Display.hpp"
#include "platform/gpu/Image.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "tests/support/ClassicShapes.hpp"

#include <gtest/gtest.h>

namespace platform::classic {
namespace {

using test::box;
using test::frame;
using test::timeline;

TEST(DisplayObject, KeepsItsAngleThroughScaleZeroAndItsShapeThroughAMatrix) {
    Shape shape;
    shape.setRotation(90);
    shape.setScale(0);
    // Scale 0 wipes the angle out of the matrix, so it has to be remembered apart. {1, 1} is
    // scaled to {2, -3} and then turned by 90 degrees to {3, 2}.
    shape.setScale(2, -3);
    const Point mapped = shape.localToGlobal({1, 1});
    EXPECT_NEAR((mapped - Point{3, 2}).length(), 0, 1e-9);

    const Matrix skewedMirror{1, 0.5, 2, -3, 4, 5};
    shape.setMatrix(skewedMirror);
    // Setting the angle to its own value must keep the skew and the mirroring.
    shape.setRotation(shape.rotation());
    EXPECT_NEAR((shape.globalToLocal(skewedMirror.apply(Point{7, 9})) - Point{7, 9}).length(), 0, 1e-9);
}

TEST(Container, AnObjectHasOneParentAndNeverHoldsItself) {
    const auto outer = std::make_shared<Container>();
    const auto inner = outer->add<Container>();
    const auto child = outer->add<Shape>();
    // Adding takes the child away from its old parent, so `outer` is left with `inner` alone.
    inner->addChild(child);
    EXPECT_EQ(outer->numChildren(), 1);
    EXPECT_EQ(child->parent(), inner.get());
    EXPECT_THROW(inner->addChild(outer), std::logic_error);
}

class OnStage : public testing::Test {
protected:
    host::Stage stage{100, 100};
    std::shared_ptr<Container> root = std::make_shared<Container>();
    // Built from both members above, so it has to be declared after them.
    Display display{stage, root};
};

TEST_F(OnStage, ARemovedChildLivesUntilTheEndOfTheTick) {
    const std::weak_ptr<Shape> child = root->add<Shape>();
    EXPECT_EQ(child.lock()->stage(), &stage);
    root->removeChildAt(0);
    ASSERT_FALSE(child.expired());
    EXPECT_EQ(child.lock()->stage(), nullptr);
    Ticker::tick();
    EXPECT_TRUE(child.expired());
}

TEST_F(OnStage, TimelinesLoopAtThirtyFramesASecondAndNestedOnesPlayOn) {
    const auto inner = timeline("inner", std::vector<TimelineClip::Frame>(10));
    const auto passing = box({0, 0, 1, 1});
    const auto clip = timeline("clip", {frame({{inner}, {passing}}), {{{inner, Matrix::translation(5, 0)}}, "moved"}});
    root->addChild(clip);

    // Six ticks are three timeline frames. The two-frame clip goes 1, 2, 1, 2, and `inner`, being
    // on both frames, plays on from 1 to 4 instead of restarting.
    Ticker::tick(6);
    EXPECT_EQ(clip->currentFrameLabel(), "moved");
    EXPECT_EQ(inner->x(), 5);
    EXPECT_EQ(inner->currentFrame(), 4);
    EXPECT_EQ(passing->parent(), nullptr);

    // A number before the first frame is held to frame 1, where `passing` comes back. The unknown
    // label further down changes nothing.
    clip->gotoAndStop(-3);
    EXPECT_EQ(passing->stage(), &stage);
    clip->gotoAndStop("moved");
    clip->gotoAndStop("unknown");
    Ticker::tick(2);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(inner->currentFrame(), 5);
}

TEST(ClassicDisplay, LiesAboveTheGpuLayerAndCostsNoDrawCallWhileEmpty) {
    host::HeadlessHost host(40, 40);
    const auto root = std::make_shared<Container>();
    // Created before the GPU layer, yet drawn above it.
    const Display display(host.stage(), root);
    gpu::Display gpuLayer(host.stage());
    gpuLayer.start();
    gpuLayer.root()->add<gpu::Image>(gpu::Texture::fromColour(0xFF0000FF, 40, 40));
    Ticker::tick();
    const Bitmap bare = host.capture();
    const int bareDrawCalls = gpuLayer.drawCalls();

    const auto notice = box({0, 5, 10, 10});
    root->addChild(notice);
    EXPECT_EQ(host.capture().at(5, 7), 0xFFFF0000);

    Lifetime lifetime;
    Tween(lifetime).to(Seconds{0.1}, Ease::Linear, {{notice->xProperty(), 20}});
    // Ten ticks outlast the tween, whose 0.1 seconds take six.
    Ticker::tick(10);
    const Bitmap moved = host.capture();
    EXPECT_EQ(moved.at(5, 7), 0xFF0000FF);
    EXPECT_EQ(moved.at(25, 7), 0xFFFF0000);

    notice->removeFromParent();
    EXPECT_TRUE(host.capture() == bare);
    EXPECT_EQ(gpuLayer.drawCalls(), bareDrawCalls);
}

} // namespace
} // namespace platform::classic
