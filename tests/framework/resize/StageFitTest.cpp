/*
 * Checks how a view with minimum and maximum sizes is fitted to a stage, and when bars cover what
 * lies beyond it.
 */
#include "framework/resize/ResizableStage.hpp"
#include "platform/classic/Display.hpp"
#include "platform/host/Stage.hpp"

#include <gtest/gtest.h>

namespace com::pellbrook::resize {
namespace {

TEST(StageFit, GrowsOrShrinksTheViewportWithinItsLimits) {
    struct Case {
        bool showCorners;
        Point stage;
        double scale;
        Point viewport;
        bool needsBars;
    };
    // The whole minimum area must show: 400 / 720 and 640 / 1280 allow a scale of 0.5, which makes
    // 800 by 1280 units visible. With corners on, the scale may drop further towards the maximum
    // area: 480 by 800 gets 0.5 instead of 0.625. Bars are needed once the stage reaches past a
    // maximum, as 1024 does past 960.
    const Case cases[]{
        {false, {1080, 1920}, 1.5, {720, 1280}, false}, {false, {400, 640}, 0.5, {800, 1280}, false},
        {false, {960, 1280}, 1, {960, 1280}, false},    {false, {1024, 1280}, 1, {960, 1280}, true},
        {false, {720, 1400}, 1, {720, 1400}, false},    {false, {360, 900}, 0.5, {720, 1600}, true},
        {true, {480, 800}, 0.5, {960, 1600}, false},    {true, {960, 1400}, 1, {960, 1400}, false},
        {true, {800, 1600}, 1, {800, 1600}, false},     {true, {2000, 640}, 0.5, {960, 1280}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::joinWords(c.showCorners, c.stage.x, c.stage.y));
        const StageFit fit = fitToStage({720, 1280, 960, 1600, c.showCorners}, c.stage.x, c.stage.y);
        EXPECT_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.viewport, Rect::centred(c.viewport.x, c.viewport.y));
        EXPECT_EQ(fit.needsBars, c.needsBars);
    }
}

TEST(ResizableStage, BarsComeAndGoAndReachTheEdgesOfASmallStage) {
    host::Stage stage(100, 100);
    const auto root = std::make_shared<ResizableStage>(720, 1280, 960, 1280, true, false, false);
    const classic::Display display(stage, root);

    stage.resize(400, 640);
    EXPECT_EQ(root->numChildren(), 0);
    // At scale 0.5 the stage is 800 units wide, 80 more than the minimum.
    EXPECT_EQ(ResizableStage::amountWider, 80);

    stage.resize(2000, 320);
    ASSERT_EQ(root->numChildren(), 1);
    // At scale 0.25 this stage spans 8000 units, far beyond the view's 960, and the bars must
    // cover that too.
    EXPECT_GE(root->bounds().width * ResizableStage::scale, 2000);
}

} // namespace
} // namespace com::pellbrook::resize
