/*
 * Checks that a sprite which keeps a picture of its quads looks just like a plain sprite with the
 * same children. The fixture renders such a plain sprite as the reference, with the still one
 * hidden, and compares whole frames. Several frames are drawn in a row because the picture is made
 * along the way, and quadsInPicture() tells how much of the sprite it holds. The last test works
 * directly on the page that such pictures share, passing the frame numbers itself.
 */
#include "platform/gpu/StillSprite.hpp"

#include "platform/gpu/Canvas.hpp"
#include "platform/gpu/PicturePage.hpp"
#include "platform/gpu/RenderTexture.hpp"
#include "tests/support/GpuScene.hpp"

#include <numbers>

namespace platform::gpu {
namespace {

using namespace test;

/// Each pixel within the rounding that GL drivers are allowed: one path of a driver may round otherwise than another.
MATCHER_P(LooksLike, expected, "") {
    // The sizes must agree before the loops, which index both bitmaps by the bounds of one.
    if (arg.width() != expected.width() || arg.height() != expected.height()) {
        return false;
    }
    for (int y = 0; y < arg.height(); ++y) {
        for (int x = 0; x < arg.width(); ++x) {
            // Value() only asks whether the pixel matches, so the first difference can be reported
            // with its place instead of failing here.
            if (!testing::Value(arg.at(x, y), IsColour(expected.at(x, y)))) {
                *result_listener << "at " << x << ", " << y << ": " << std::hex << arg.at(x, y) << " for "
                                 << expected.at(x, y);
                return false;
            }
        }
    }
    return true;
}

constexpr Pixel BACKDROP = 0xFF102030;

/// Overlapping opaque, translucent and turned pictures on a backdrop, and a child whose clip cuts a turned one. The
/// second child is red.
void fill(Sprite& parent) {
    // These are six children that make one quad each, and the tests rely on both counts as well as
    // on the red block being children()[1].
    addBlock(parent, {0, 0, 60, 50}, BACKDROP);
    addBlock(parent, {0, 0, 40, 40}, RED);
    addBlock(parent, {20, 10, 40, 20}, 0x8000FF00);
    const auto turned = addBlock(parent, {30, 30, 16, 16}, BLUE);
    turned->setRotation(std::numbers::pi / 5);
    const auto clipped = parent.add<Sprite>();
    clipped->setClipRect(Rect{0, 30, 20, 12});
    addBlock(*clipped, {2, 26, 14, 14}, 0xC0FFFFFF)->setRotation(0.3);
    addBlock(parent, {5, 5, 10, 10}, 0x80FFFF00);
}

struct StillSprites : testing::Test, GpuScene {
    // An opaque ground behind everything, so that translucent parts and traces of an earlier frame
    // show in the captured colours.
    StillSprites() : GpuScene(120, 100) { addBlock(root, {0, 0, 120, 100}, 0xFF203040); }

    /// The same children in a plain sprite, at the whole pixel nearest `place`.
    Bitmap asASprite(Point place, double alpha = 1) {
        // The still sprite is hidden only for this one frame, and the plain one removed again, so
        // the reference may be taken before or after the still sprite joins the stage.
        still->setVisible(false);
        const auto plain = root.add<Sprite>();
        fill(*plain);
        plain->setPosition(std::round(place.x), std::round(place.y));
        plain->setAlpha(alpha);
        const Bitmap frame = host.capture();
        root.removeChild(*plain);
        still->setVisible(true);
        return frame;
    }

    // Filled but not yet on the stage: each test adds it when it needs it, on top of what root
    // holds by then.
    std::shared_ptr<StillSprite> still = [] {
        auto sprite = std::make_shared<StillSprite>();
        fill(*sprite);
        return sprite;
    }();
};

TEST_F(StillSprites, LookLikeSpritesAtWholePixelsBeforeAndAfterTheirPictureWherEverTheyMove) {
    const Bitmap expected = asASprite({30, 20});
    root.addChild(still);
    still->setPosition(30, 20);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_THAT(host.capture(), LooksLike(expected)) << "frame " << frame;
    }
    EXPECT_EQ(still->quadsInPicture(), 6u) << "every quad";

    // The first two places leave part of the sprite outside the stage, on different sides, and
    // round to (70, 61) and (-25, 30).
    for (const Point place : {Point{70.4, 60.6}, Point{-25.2, 30}, Point{4, 5}}) {
        const Bitmap there = asASprite(place);
        still->setPosition(place);
        EXPECT_THAT(host.capture(), LooksLike(there)) << place.x << ", " << place.y;
        EXPECT_GT(still->quadsInPicture(), 0u) << "moving keeps the picture";
    }
}

TEST_F(StillSprites, ShowAChangeInTheFrameThatMakesItAndKeepThePictureOfWhatLiesBelow) {
    root.addChild(still);
    host.draw();
    host.draw();
    host.draw();
    // Three frames have given the sprite time to make its picture; without one, the comparisons
    // below would mean nothing.
    const std::size_t pictured = still->quadsInPicture();
    ASSERT_GT(pictured, 0u);

    // The topmost child changes every frame, as a sparkle would: the quads below stay in the picture.
    const auto sparkle = addBlock(*still, {50, 50, 8, 8}, 0xFFFFFFFF);
    for (int frame = 0; frame < 4; ++frame) {
        sparkle->setX(50 + frame);
        const Bitmap shown = host.capture();
        EXPECT_THAT(shown.at(52 + frame, 54), IsColour(0xFFFFFFFF));
        // One pixel left of the sparkle, which covered this very column in the frame before: in
        // frame 1 it begins at 51 and column 50 has to be ground again.
        EXPECT_THAT(shown.at(51 + frame - 2, 54), IsColour(0xFF203040)) << "no trail";
    }
    EXPECT_GE(still->quadsInPicture(), pictured);

    // A change below spoils the picture at once.
    still->children()[1]->setY(10);
    const Bitmap moved = host.capture();
    EXPECT_THAT(moved.at(2, 2), IsColour(BACKDROP));
    EXPECT_THAT(moved.at(2, 45), IsColour(RED));
}

TEST_F(StillSprites, KeepThePictureOfWhatLiesAboveAQuadThatTurnsEveryFrame) {
    // Drawing quads over others gives what drawing them into a picture, and that over the others, gives.
    const auto addRays = [](Sprite& parent) {
        auto rays = std::make_shared<Image>(Texture::fromColour(0xFFFFFFFF, 90, 12));
        rays->centrePivot();
        rays->setPosition(30, 25);
        // Index 0 puts the rays beneath the other children, so the quad that changes is the lowest
        // and the six above it can stay in the picture.
        parent.addChildAt(rays, 0);
        return rays;
    };
    const auto rays = addRays(*still);
    root.addChild(still);
    still->setPosition(20, 30);
    for (int frame = 0; frame < 5; ++frame) {
        rays->setRotation(0.2 * frame);
        // The reference is made anew for every angle, with the still sprite hidden meanwhile; that
        // must not cost it its picture either.
        still->setVisible(false);
        const auto plain = root.add<Sprite>();
        fill(*plain);
        addRays(*plain)->setRotation(0.2 * frame);
        plain->setPosition(20, 30);
        const Bitmap expected = host.capture();
        root.removeChild(*plain);
        still->setVisible(true);
        EXPECT_THAT(host.capture(), LooksLike(expected)) << "frame " << frame;
    }
    EXPECT_EQ(still->quadsInPicture(), 6u);
}

TEST_F(StillSprites, NoticeNewTexelsInTheSameTexture) {
    const auto target = std::make_shared<RenderTexture>(40, 40);
    target->clear(0xFF00FF00);
    still->add<Image>(target);
    root.addChild(still);
    still->setPosition(60, 50);
    host.draw();
    host.draw();
    EXPECT_THAT(host.capture().at(65, 55), IsColour(GREEN));
    ASSERT_EQ(still->quadsInPicture(), still->numChildren()) << "the texture on top as well";
    EXPECT_THAT(target->toBitmap().at(0, 0), IsColour(GREEN));
    host.draw();
    EXPECT_EQ(still->quadsInPicture(), still->numChildren()) << "reading the texels back changes none";

    // Nothing in the sprite or its children is touched here; the change lies solely in the texels
    // of a texture they already show.
    target->clear(0xFF0000FF);
    EXPECT_THAT(host.capture().at(65, 55), IsColour(BLUE));
}

TEST_F(StillSprites, AreDrawnAsSpritesWhereAPictureWouldLookOtherwise) {
    // Each child's own alpha lets the one below show through it; a picture's alpha would not.
    const Bitmap translucent = asASprite({10, 10}, 0.5);
    root.addChild(still);
    still->setPosition(10, 10);
    still->setAlpha(0.5);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_THAT(host.capture(), LooksLike(translucent));
    }

    // A mask inside draws at once, on a layer of its own.
    still->setAlpha(1);
    const auto shape = std::make_shared<Canvas>();
    shape->drawCircle({20, 20}, 12);
    still->children()[1]->setMask(shape);
    host.draw();
    host.draw();
    const Bitmap masked = host.capture();
    EXPECT_EQ(still->quadsInPicture(), 0u);
    // The sprite stands at (10, 10), so this is the circle's centre, (20, 20), where half green
    // covers red. The next point falls outside the circle, and with the red masked away the
    // backdrop shows.
    EXPECT_THAT(masked.at(30, 30), IsColour(0xFF7F8000));
    EXPECT_THAT(masked.at(11, 11), IsColour(BACKDROP));
}

TEST_F(StillSprites, ThatShareAPageTooSmallForAllStillShowTheirOwnAndAtLastAllHavePictures) {
    // Two pictures of 30 by 30 fit side by side, but a third would need 90 columns, so the sprites
    // have to compete for the page.
    const auto page = std::make_shared<PicturePage>(70, 30);
    std::vector<std::shared_ptr<StillSprite>> sprites;
    for (const std::uint32_t colour : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}) {
        auto sprite = root.add<StillSprite>(page);
        for (int layer = 0; layer < 5; ++layer) {
            // Only the top layer has the sprite's own colour. Grey would betray a picture that
            // lacks it, and another colour a picture that belongs to a neighbour.
            addBlock(*sprite, {0, 0, 30, 30}, layer == 4 ? colour : 0xFF808080);
        }
        // Must come before the push: it counts the sprites placed so far, giving x = 0, 35 and 70,
        // and the push moves the pointer away.
        sprite->setPosition(static_cast<double>(sprites.size()) * 35, 10);
        sprites.push_back(std::move(sprite));
    }
    for (int frame = 0; frame < 8; ++frame) {
        const Bitmap shown = host.capture();
        EXPECT_THAT(shown.at(15, 25), IsColour(0xFFFF0000)) << frame;
        EXPECT_THAT(shown.at(50, 25), IsColour(0xFF00FF00)) << frame;
        EXPECT_THAT(shown.at(85, 25), IsColour(0xFF0000FF)) << frame;
    }
    for (const auto& sprite : sprites) {
        EXPECT_EQ(sprite->quadsInPicture(), 5u);
    }
}

TEST(PicturePage, LaysPicturesInRowsAndStartsAfreshWhenOneNoLongerFitsBeforeItIsDrawnFrom) {
    PicturePage page(100, 50);
    const auto first = page.take(60, 20, 100);
    const auto second = page.take(30, 30, 100);
    const auto third = page.take(50, 20, 100);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->box, (PixelBox{0, 0, 60, 20}));
    EXPECT_EQ(second->box, (PixelBox{60, 0, 90, 30}));
    // After 60 + 30 columns another 50 do not fit, so a new row starts at y = 30, and 30 + 20 just
    // fills the height of 50.
    EXPECT_EQ(third->box, (PixelBox{0, 30, 50, 50})) << "below the tallest of the row";

    // What was drawn from the page in this frame waits to be drawn with what is drawn into it.
    EXPECT_FALSE(page.take(60, 20, 100));
    EXPECT_TRUE(page.use(*first, 100));
    EXPECT_FALSE(page.use(*second, 101)) << "it started afresh before anything was drawn from it";
    const auto fourth = page.take(60, 20, 101);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->box, (PixelBox{0, 0, 60, 20}));
    EXPECT_TRUE(page.use(*fourth, 102));

    // 60 + 40 fills the row exactly, which still counts as fitting.
    EXPECT_TRUE(page.take(40, 30, 102));
    const auto fifth = page.take(60, 30, 103);
    ASSERT_TRUE(fifth) << "nothing was drawn from it in this frame yet";
    EXPECT_EQ(fifth->box, (PixelBox{0, 0, 60, 30}));
    EXPECT_FALSE(page.use(*fourth, 103));
    EXPECT_EQ(page.surface().height(), 100) << "it grows when it starts afresh so soon";
    // A picture wider than the page can never fit, and an empty one gets no place either.
    EXPECT_FALSE(page.take(101, 10, 104));
    EXPECT_FALSE(page.take(0, 10, 104));
}

} // namespace
} // namespace platform::gpu
