/*
 * Checks the helpers for copying, trimming, stopping and padding by comparing exact results. GPU
 * pictures are copied out of a scene and compared pixel by pixel with bitmaps pasted together by
 * hand, and classic drawings are checked by their bounds in the parent. The clip and string
 * helpers are checked on small cases, including the ones where they must leave their input alone.
 */
#include "framework/utils/BitmapUtils.hpp"
#include "framework/utils/DisplayUtils.hpp"
#include "framework/utils/GpuColourBlock.hpp"
#include "framework/utils/GpuUtils.hpp"
#include "framework/utils/StringUtils.hpp"
#include "tests/support/GpuScene.hpp"

namespace com::pellbrook::utils {
namespace {

using namespace test;

TEST(GpuUtils, APictureIsExactly1080PixelsSquareOnASmallerStage) {
    GpuScene scene(360, 640);
    const auto page = scene.root.add<gpu::Sprite>();
    page->setScale(0.5);
    page->setAlpha(0.1);
    // In the crop below, 430 units at a scale of 1080 / 860 become 540 pixels, so red fills the
    // top left quarter and green the bottom right. The page's own scale and alpha must not show in
    // the copy, and the part of the green block outside the crop is cut off.
    page->add<GpuColourBlock>(-430, -620, 430, 430, RED);
    page->add<GpuColourBlock>(0, -190, 900, 900, GREEN);
    const Bitmap before = scene.host.capture();

    Bitmap expected(1080, 1080, BLACK);
    expected.paste(Bitmap(540, 540, RED), 0, 0);
    expected.paste(Bitmap(540, 540, GREEN), 540, 540);
    EXPECT_TRUE(GpuUtils::copyAsBitmapData(page.get(), false, 0, true, Rect{-430, -620, 860, 860}, 1.255813953488372) ==
                expected);

    // The crop starts at y = -626, 6 units above the red block, so its top right pixel is empty
    // and stays transparent. 688 units at this scale are again 1080 pixels.
    const auto clear =
        GpuUtils::copyAsBitmapData(page.get(), true, 0, true, Rect{-344, -626, 688, 688}, 1.569767441860465);
    EXPECT_EQ(clear->width(), 1080);
    EXPECT_EQ(clear->at(1079, 0), 0);
    EXPECT_EQ(clear->at(1079, 1079), GREEN);
    // Copying must leave the page's scale, alpha and place on the stage as they were.
    EXPECT_TRUE(scene.host.capture() == before);
}

TEST(GpuUtils, WithoutACropItTakesTheBoundsHoweverWide) {
    const GpuScene scene;
    gpu::Sprite strip;
    EXPECT_FALSE(GpuUtils::copyAsBitmapData(nullptr));
    // A sprite without content has no bounds to copy, so it gives no bitmap, just as null does.
    EXPECT_FALSE(GpuUtils::copyAsBitmapData(&strip));

    strip.add<GpuColourBlock>(-50, -2, 2040, 4, RED);
    strip.add<GpuColourBlock>(2950, -2, 10, 4, GREEN);
    // The bounds run from -50 to 2960, hence 3010 pixels, and the green block at 2950 lands at
    // 3000. The gap shows the fill colour. The strip is not on any stage.
    Bitmap expected(3010, 4, BLUE);
    expected.paste(Bitmap(2040, 4, RED), 0, 0);
    expected.paste(Bitmap(10, 4, GREEN), 3000, 0);
    EXPECT_TRUE(GpuUtils::copyAsBitmapData(&strip, false, 0x0000FF) == expected);
}

TEST(BitmapUtils, ADrawingKeepsItsPlaceThroughQualityAndTrimming) {
    Bitmap pixels(20, 30);
    pixels.paste(Bitmap(10, 10, RED), 6, 8);
    classic::Container drawing;
    drawing.add<classic::BitmapObject>(pixels)->setPosition({-10, -20});
    EXPECT_EQ(BitmapUtils::drawDO(drawing), pixels);

    const auto picture = BitmapUtils::drawDOToBmp(drawing, 1, 2);
    // Quality 2 doubles the pixels, 20 to 40, while the bounds in the parent stay the same.
    EXPECT_EQ(picture->bitmap().width(), 40);
    EXPECT_EQ(picture->boundsInParent(), (Rect{-10, -20, 20, 30}));
    BitmapUtils::trim(*picture);
    // Red begins at (6, 8) within a bitmap placed at (-10, -20), so it spans -4 to 6 and -12 to
    // -2, with its centre at (1, -7). Trimming has to move the picture to make up for the margin
    // it cuts.
    EXPECT_EQ(picture->boundsInParent().centre(), (Point{1, -7}));
    EXPECT_NEAR(picture->width(), 10, 1);
}

TEST(DisplayUtils, OnlyClipsWithinClipsAreStoppedAndPlayed) {
    classic::TimelineClip clip;
    const auto nested = clip.add<classic::TimelineClip>()->add<classic::TimelineClip>();
    // The plain container in between ends the descent, so the clip inside it goes on playing.
    const auto sheltered = clip.add<classic::Container>()->add<classic::TimelineClip>();
    DisplayUtils::stopAllTimelineClips(clip);
    EXPECT_FALSE(clip.isPlaying() || nested->isPlaying());
    EXPECT_TRUE(sheltered->isPlaying());
    DisplayUtils::playAllTimelineClips(clip);
    EXPECT_TRUE(nested->isPlaying());
    DisplayUtils::removeChildren(clip);
    EXPECT_EQ(clip.numChildren(), 0);
}

TEST(StringUtils, TitlesAndPads) {
    EXPECT_EQ(StringUtils::toTitleCase("TYRANNOSAURUS rex"), "Tyrannosaurus Rex");
    EXPECT_EQ(StringUtils::toTitleCase("a  b"), "A  B");
    EXPECT_EQ(StringUtils::addLeadingChars("7", "0", 4), "0007");
    EXPECT_EQ(StringUtils::addLeadingChars("12345", "0", 4), "12345");
    // An empty pad can't lengthen the text, so it comes back unchanged.
    EXPECT_EQ(StringUtils::addLeadingChars("7", "", 4), "7");
}

} // namespace
} // namespace com::pellbrook::utils
