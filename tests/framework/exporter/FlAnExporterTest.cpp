/*
 * Bakes small hand-made timelines with FlAnExporter and checks the clip and image library that
 * come out. The Export fixture holds options, images and clip; a test sets options, calls bake and
 * then reads root() and layers(). Timelines and images refer to each other by library ID, and bake
 * has findDefect check each clip. The last tests call the drawing helpers directly, without the
 * fixture.
 */
#include "framework/flan/export/FlAnExporter.hpp"

#include "platform/classic/Drawing.hpp"
#include "platform/classic/Picture.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/ClassicShapes.hpp"

#include <gmock/gmock.h>

namespace com::pellbrook::flan::exporter {
namespace {

using classic::ColourTransform;
using Frames = std::vector<classic::TimelineClip::Frame>;
using test::box;
using test::frame;
using test::timeline;
using testing::ElementsAre;

// Centred on the origin, so its pivot lies 5 in from its corner before scaling.
constexpr Rect SQUARE{-5, -5, 10, 10};
// Both sides together: an image has 4 clear pixels around its content.
constexpr int BORDERS = 8;

Matrix scaled(double factor) {
    return Matrix::scaling(factor, factor);
}

class Export : public testing::Test {
protected:
    void bake(Frames frames, bool checkProcessedTimelines = true) {
        // The exporter adds to the library it is given, so a second bake in one test has to start
        // empty.
        images.clear();
        const auto root = timeline("root", std::move(frames));
        clip = FlAnExporter::exportTimelineClip(root, images, options, checkProcessedTimelines).value();
        ASSERT_EQ(findDefect(clip), std::nullopt);
    }

    // Children are stored before their parents, which puts the root last.
    [[nodiscard]] const FlAnTimeline& root() const { return clip.timelineLibrary.back(); }
    // The number counts from 1, as frames do in the timeline. value() throws for a frame that has
    // no baked entry.
    [[nodiscard]] const std::vector<FlAnLayer>& layers(int number) const {
        return root().frames[number].value().layers;
    }

    FlAnExportOptions options;
    ImageLibrary images;
    FlAnClip clip;
};

TEST_F(Export, NumbersChildrenBeforeParentsAndUnnamedPathsApart) {
    const auto hidden = timeline("instance1", {frame({{box(SQUARE, 1, "spark")}}), {}});
    const auto button = timeline("btn", {frame({{box(SQUARE, 2, "face")}, {hidden}}), {}});
    const auto still = timeline("still", {frame({{box(SQUARE, 3, "lost")}})});
    const auto apart = timeline("apart", {frame({{box(SQUARE, 4, "kept")}})});
    options.addBreakApart("apart");
    options.addIgnore("guide");
    bake({frame({{button}, {still}, {apart}, {box({}, 5, "empty")}, {box(SQUARE, 6, "guide")}, {box(SQUARE, 7)}})});

    // Unnamed paths are numbered apart and do not appear here. Neither does "lost", which is drawn
    // into still, nor the empty box or the ignored guide.
    EXPECT_THAT(clip.pathLibrary, ElementsAre("btn.face", "btn", "still", "apart.kept", "apart", ""));
    ASSERT_EQ(root().frames[1]->layersNum, 4);
    EXPECT_EQ(layers(1)[1].type, FlAnLayer::IMAGE);
    EXPECT_EQ(layers(1)[2].type, FlAnLayer::TIMELINE);
    EXPECT_FALSE(layers(1)[3].referencable);
    EXPECT_EQ(layers(1)[3].pathID, 2) << "after btn.instance1.spark and btn.instance1";
    // spark, face, still, kept and the last box.
    EXPECT_EQ(root().maxImages, 5);
    // instance1, btn and apart take 0 to 2.
    EXPECT_EQ(clip.root.libraryID, 3);
}

TEST_F(Export, BakesTheRangeOfFramesAndShiftsThemButNotTheirLabels) {
    Frames frames;
    for (const char* label : {"skipped", "twice", "twice", "last"}) {
        // The x position records the authored frame number, 1 to 4.
        frames.push_back({{{box(SQUARE), Matrix::translation(static_cast<double>(frames.size()) + 1, 0)}}, label});
    }
    options.addStartFrame("", 2);
    // Shifts wrap around the four frames, so -3 and 9 both come to 1.
    for (const int shift : {1, -3, 9}) {
        options.addFrameShift("", shift);
        bake(frames);
        EXPECT_EQ(root().framesNum, 4);
        EXPECT_EQ(layers(1)[0].matrix.tx, 4);
        // Frame 4 wraps to 1, and the skipped frame 1 moves here and stays empty. Labels keep
        // their authored numbers, each at its first frame.
        EXPECT_FALSE(root().frames[2]);
        EXPECT_EQ(layers(3)[0].matrix.tx, 2);
        EXPECT_THAT(root().frameLabels, ElementsAre(testing::Pair("last", 4), testing::Pair("twice", 2)));
    }
}

TEST_F(Export, EqualPicturesShareOneImageAtTheLargestScale) {
    bake({frame({{box(SQUARE)}}), frame({{box(SQUARE), scaled(3)}})});
    ASSERT_EQ(images.size(), 1U);
    EXPECT_EQ(images[0].raw.width(), 10 + BORDERS);
    EXPECT_EQ(images[0].image.width(), 30 + BORDERS);
    // The shared image is three times too large for frame 1, so that layer shrinks it again. Its
    // pivot is measured in image pixels: 5 * 3 plus the border of 4.
    EXPECT_DOUBLE_EQ(layers(1)[0].matrix.a, 1.0 / 3);
    EXPECT_DOUBLE_EQ(layers(2)[0].matrix.d, 1);
    EXPECT_DOUBLE_EQ(layers(1)[0].pivotX, 15 + 4);
}

TEST_F(Export, ScalesAreCappedAndScaleZeroKeepsTheRawSize) {
    bake({frame({{box({0, 0, 400, 2}), scaled(10)}, {box(SQUARE), scaled(0)}})});
    // Ten times 400 is too wide, so the width stops at 400 * 5.11 = 2044. The height is capped
    // separately and keeps its full 2 * 10.
    EXPECT_DOUBLE_EQ(images[0].maxScaleX, 5.11);
    EXPECT_EQ(images[0].image.width(), 2044 + BORDERS);
    EXPECT_EQ(images[0].image.height(), 20 + BORDERS);
    EXPECT_EQ(images[1].image, images[1].raw);
    EXPECT_EQ(layers(1)[1].matrix, scaled(0));
}

TEST_F(Export, AUseWithoutOptimiseScaleLeavesALargerImageInStepWithItsLayers) {
    options.addOptimiseScale("plain");
    bake({frame({{box(SQUARE, 0, "large"), scaled(3)}, {box(SQUARE, 0, "plain"), scaled(5)}})});
    const double content = images.at(0).image.width() - BORDERS;
    // The fivefold use does not enlarge the image, since "plain" is not optimised. Its layer makes
    // up the rest with 5 / 3, and 30 * 5 / 3 = 50.
    EXPECT_EQ(content, 30);
    EXPECT_DOUBLE_EQ(content * layers(1)[0].matrix.a, 30);
    EXPECT_DOUBLE_EQ(content * layers(1)[1].matrix.a, 50);
}

TEST_F(Export, ATimelineThatGrowsIsBakedOnceAndSharpAtItsLargest) {
    const auto popping = timeline("pop", {frame({{box(SQUARE)}}), {}});
    const Frames frames{frame({{popping, scaled(0.1)}}), frame({{popping, Matrix::scaling(4, 1)}}),
                        frame({{popping, Matrix::scaling(1, 2)}})};
    bake(frames);
    EXPECT_EQ(clip.timelineLibrary.size(), 2U);
    // The largest scale is taken for each axis by itself, 4 from one frame and 2 from another.
    EXPECT_EQ(images[0].image.width(), 40 + BORDERS);
    EXPECT_EQ(images[0].image.height(), 20 + BORDERS);

    bake(frames, false);
    // Without the check each of the three uses is baked again, plus the root.
    EXPECT_EQ(clip.timelineLibrary.size(), 4U);
}

TEST_F(Export, FlatteningDrawsEachStillFrameAsOneImage) {
    const auto moving = timeline("moving", {frame({{box(SQUARE, 9)}}), {}});
    const auto card = timeline("card", {frame({{box(SQUARE)}, {box({0, 0, 20, 5}, 0x00FF00)}}), frame({{moving}})});
    options.addDepthLimit("", 2);
    bake({frame({{card, scaled(2)}})});

    const FlAnTimeline& baked = clip.timelineLibrary[layers(1)[0].libraryID];
    ASSERT_EQ(baked.frames[1]->layersNum, 1);
    EXPECT_FALSE(baked.frames[1]->layers[0].referencable);
    // Frame 2 holds a timeline that moves, so it cannot become one still image.
    EXPECT_EQ(baked.frames[2]->layers[0].type, FlAnLayer::TIMELINE);
    // The union of both boxes, from -5 to 20 across and -5 to 5 down.
    EXPECT_EQ(images[0].bounds, (Rect{-5, -5, 25, 10})) << "the final drawing is of frame 1";
    EXPECT_EQ(images[0].image.width(), 50 + BORDERS) << "drawn at the card's scale, counted once";
    EXPECT_DOUBLE_EQ(baked.frames[1]->layers[0].matrix.a, 0.5);
}

TEST_F(Export, OpacityGoesIntoThePixelsUnlessTheLayerMayHoldIt) {
    const auto faded = [](std::string name) {
        return classic::TimelineClip::Placement{box(SQUARE, 0, std::move(name)), {}, ColourTransform::opacity(0.5)};
    };
    const auto parent = timeline("parent", {frame({faded("child")}), {}});
    options.addAllowAlpha("live", true);
    bake({frame({faded("baked"), faded("live"), {parent, {}, ColourTransform::opacity(0.5)}})});

    ASSERT_EQ(images.size(), 3U);
    // Pixel 9, 9 lies past the border and inside the square. Opacities multiply on the way down,
    // so the child within parent ends at 0.5 * 0.5, or 0x40. "live" keeps full pixels and carries
    // its 0.5 on the layer.
    EXPECT_EQ(images[0].image.at(9, 9), 0x80000000);
    EXPECT_EQ(images[1].image.at(9, 9), 0xFF000000);
    EXPECT_EQ(images[2].image.at(9, 9), 0x40000000U);
    EXPECT_EQ(layers(1)[0].alpha, 1);
    EXPECT_EQ(layers(1)[1].alpha, 0.5);
}

TEST_F(Export, ContentWithOneKeyIsPaintedOnce) {
    int paints = 0;
    const auto glyph = [&paints](std::string key) {
        // Each painting leaves a different colour, so equal pixels could not merge a repeated one;
        // only the key can.
        const auto paint = [&paints](Bitmap& target, const Matrix&) { target.at(5, 5) = 0xFF000000 + ++paints; };
        return std::make_shared<classic::Picture>(SQUARE, paint, std::move(key));
    };
    bake({frame({{glyph("A")}, {glyph("B")}}), frame({{glyph("B")}, {glyph("A")}})});
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(layers(2)[0].libraryID, 1);
}

TEST_F(Export, ReportsWhatMayBeAMask) {
    const test::CapturedLines lines;
    FlAnExporter::checkForMasks = true;
    bake({frame({{box(SQUARE)}})});
    EXPECT_FALSE(lines.mention("POTENTIAL MASK"));
    bake({frame({{box(SQUARE), {}, ColourTransform::opacity(0)}})});
    EXPECT_TRUE(lines.mention("[FlAnExporter.getImage] POTENTIAL MASK 0 1"));
}

TEST(DrawGraphic, LeavesRoomForFiltersTrimsAndRefusesTheImpossible) {
    const auto shape = box(SQUARE);
    shape->setFilters({classic::Filter::blur(4, 0)});
    Rect bounds;
    // The blur adds 4 on every side: (10 + 8) * 2 = 36.
    EXPECT_EQ(FlAnExporter::drawGraphic(*shape, &bounds, 2).width(), 36);
    EXPECT_EQ(bounds, SQUARE.inflated(4, 4));

    bounds = {};
    const Bitmap trimmed = FlAnExporter::drawGraphic(*shape, &bounds, 2, 1, 1, 0, true);
    EXPECT_EQ(classic::visibleBounds(trimmed), (Rect{1, 1, 28, 20}));
    // Trimming cuts back to the visible pixels plus one clear pixel around them, which is 0.5 at
    // scale 2. The blur really spreads by 2 across and not at all down.
    EXPECT_EQ(bounds, SQUARE.inflated(2.5, 0.5));

    EXPECT_THROW((void)FlAnExporter::drawGraphic(*shape, nullptr, 1e6), std::runtime_error);
}

TEST(DrawTimelineClip, DrawsEveryFrameOverTheSameArea) {
    const auto clip = timeline("", {frame({{box(SQUARE)}}), frame({{box(SQUARE), Matrix::translation(20, 0)}})});
    const auto frames = FlAnExporter::drawTimelineClip(*clip);
    ASSERT_EQ(frames.size(), 2U);
    // The shared area runs from -5 to 25, so the frames can be laid over each other without an
    // offset.
    EXPECT_EQ(frames[0].width(), 30);
    EXPECT_EQ(classic::visibleBounds(frames[1]), (Rect{20, 0, 10, 10}));
}

TEST(BestAngle, TurnsASlantedBarUprightInsideAHolderThatTurnsItBack) {
    const auto slanted = std::make_shared<classic::Container>();
    slanted->addChild(box({0, 0, 100, 10}));
    slanted->childAt(0)->setRotation(30);
    const auto holder = FlAnExporter::holdAtBestAngle(slanted);
    // The bar already slants by 30, so 60 more brings it to 90. The holder turns the other way,
    // and the whole looks as before.
    EXPECT_EQ(static_cast<int>(slanted->rotation()) % 90, 60);
    EXPECT_EQ(holder->rotation(), -slanted->rotation());
}

} // namespace
} // namespace com::pellbrook::flan::exporter
