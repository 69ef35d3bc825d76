/*
 * Checks that regions of a single colour are recognised and that drawing them as plain colour
 * can't be told from sampling their texels. One picture supplies every case, and a list of
 * candidate rectangles says where to look. The drawing tests compare captured frames, and use the
 * number of draw calls as evidence of which way a region was drawn. Those counts belong to the
 * latest capture, so they are read right after it.
 */
#include "platform/gpu/FlatAreas.hpp"

#include "platform/gpu/PreparedBitmap.hpp"
#include "platform/gpu/RenderTexture.hpp"
#include "platform/gpu/Sprite.hpp"
#include "tests/support/GpuScene.hpp"

#include <numbers>

namespace platform::gpu {
namespace {

using namespace test;

// Drawn over an opaque colour, its channels are added as they are and only the colour below is
// scaled by 1 - 0xC0 / 255.
constexpr Pixel TEAL = 0xC0264D73; // premultiplied
constexpr Pixel SAND = 0xFFE0C090;

/// On sand, 40 texels a side: a teal patch of 4 texels with a ring of teal around it; a teal patch of 2 whose ring is
/// broken by one texel of another colour; teal in the top left corner; and a patch larger than any looked at.
Bitmap page() {
    Bitmap bitmap(40, 40, SAND);
    // Six texels a side from 9 make the patch of four at 10 and one texel of ring all round.
    bitmap.paste(Bitmap(6, 6, TEAL), 9, 9);
    bitmap.paste(Bitmap(4, 4, TEAL), 29, 29);
    // Column 32 is the ring just right of the patch that covers 30 and 31.
    bitmap.at(32, 30) = RED;
    bitmap.paste(Bitmap(3, 3, TEAL), 0, 0);
    // Covers x 19 to 38 and y 0 to 17, so the last two candidates both have a whole ring; only
    // their size tells them apart.
    bitmap.paste(Bitmap(20, 18, TEAL), 19, 0);
    return bitmap;
}

const std::vector<Rect> CANDIDATES{{10, 10, 4, 4}, {30, 30, 2, 2}, {0, 0, 2, 2}, {20, 1, 18, 3}, {20, 1, 2.5, 2.5}};

TEST(FlatAreas, KnowsAreasThatAreOneColourAsFarAsSamplingReaches) {
    // An empty result means that the region has to be sampled, whether its colour varies or it was
    // never looked at.
    const FlatAreas flats(page(), CANDIDATES);
    struct Case {
        Rect texels;
        std::optional<Pixel> colour;
        const char* why;
    };
    for (const Case& test : {
             Case{{10, 10, 4, 4}, TEAL, "a candidate whose ring is its colour"},
             Case{{11, 10.5, 1.5, 2}, TEAL, "a part of one"},
             Case{{9, 10, 5, 4}, std::nullopt, "reaching into the sand"},
             Case{{30, 30, 2, 2}, std::nullopt, "a ring broken by a texel"},
             Case{{0, 0, 2, 2}, TEAL, "the edge of the picture, which sampling repeats"},
             Case{{20, 1, 18, 3}, std::nullopt, "too large to be looked at"},
             Case{{20, 1, 2.5, 2.5}, TEAL, "a region of a half-size page, between texels"},
             Case{{24, 5, 2, 2}, std::nullopt, "one colour, but not among those looked at"},
         }) {
        EXPECT_EQ(flats.colourWithin(test.texels), test.colour) << test.why;
    }
    EXPECT_EQ(FlatAreas::reachOf({10, 10, 4, 4}, 40, 40), (PixelBox{9, 9, 15, 15}));
    // Sampling reaches half a texel beyond each edge, and the box is widened to whole texels with
    // its far ends excluded: 20 - 0.5 gives 19, and 22.5 + 0.5 gives 23.
    EXPECT_EQ(FlatAreas::reachOf({20, 1, 2.5, 2.5}, 40, 40), (PixelBox{19, 0, 23, 4}));
    EXPECT_EQ(FlatAreas(Bitmap(1, 1, TEAL), {}).colourWithin({0, 0, 1, 1}), TEAL)
        << "a small picture is looked at whole";
}

// The stage is large enough for the overlapping pictures of the first drawing test; a test that
// needs more room resizes it.
struct FlatDrawing : testing::Test, GpuScene {
    FlatDrawing() : GpuScene(120, 120) {}
};

// Drawn without its texels, a flat region must look as it does when they are sampled: stretched, tinted, faded, turned,
// flipped, over other pictures and under them.
TEST_F(FlatDrawing, LooksAsItsSampledTexelsDo) {
    const auto flatPage = Texture::fromPrepared(PreparedBitmap(page(), CANDIDATES), {});
    const auto samplePage = Texture::fromBitmap(page());
    // Without this difference between the pages the two frames would be drawn the same way and
    // their likeness would prove nothing.
    ASSERT_TRUE(flatPage->region({10, 10, 4, 4})->flatColour());
    ASSERT_FALSE(samplePage->region({10, 10, 4, 4})->flatColour());

    // Builds the same tree for either page, so the frames can differ only through the way the flat
    // regions are drawn.
    const auto scene = [](const TexturePtr& page) {
        auto all = std::make_shared<Sprite>();
        all->add<Image>(page)->setScale(3);
        const auto stretched = all->add<Image>(page->region({10, 10, 4, 4}));
        stretched->setPosition(5, 7.5);
        // Four texels become 57.2 pixels, so the right edge falls inside a pixel, as the top and
        // bottom do at 7.5 and 43.5.
        stretched->setScaleX(14.3);
        stretched->setScaleY(9);
        const auto tinted = all->add<Image>(page->region({11, 11, 2, 2}));
        tinted->setPosition(60, 20);
        tinted->setScaleX(20);
        tinted->setScaleY(25);
        tinted->setColour(0x80FF40);
        tinted->setAlpha(0.6);
        const auto turned = all->add<Image>(page->region({0, 0, 2, 2}));
        turned->setPosition(70, 70);
        turned->setScaleX(-18);
        turned->setScaleY(12);
        turned->setRotation(std::numbers::pi / 5);
        // Its ring is broken, so it is sampled from both pages and stands between flat regions and
        // the picture above.
        const auto broken = all->add<Image>(page->region({30, 30, 2, 2}));
        broken->setPosition(10, 70);
        broken->setScale(20);
        all->add<Image>(page)->setPosition(40, 40);
        return all;
    };
    Bitmap frames[2];
    int drawCalls[2] = {};
    for (int which = 0; which < 2; ++which) {
        const auto all = scene(which == 0 ? flatPage : samplePage);
        root.addChild(all);
        frames[which] = host.capture();
        drawCalls[which] = display.drawCalls();
        // Leaves the stage empty for the second round, which must not draw over the first tree.
        all->removeFromParent();
    }
    int worst = 0;
    for (std::size_t at = 0; at < frames[0].pixels().size(); ++at) {
        // Compares blue, green and red. The channels become int before the subtraction, since
        // unsigned values would wrap when the second is larger.
        for (const unsigned shift : {0U, 8U, 16U}) {
            worst = std::max(worst, std::abs(static_cast<int>(frames[0].pixels()[at] >> shift & 0xFFU) -
                                             static_cast<int>(frames[1].pixels()[at] >> shift & 0xFFU)));
        }
    }
    // Two steps of 255 leave room for rounding in sampling and blending.
    EXPECT_LE(worst, 2);
    EXPECT_GT(drawCalls[0], drawCalls[1]) << "flat colours take a call of their own";
}

// Between two quads of its page, a small flat one would split their call in three.
TEST_F(FlatDrawing, ASmallOneAmongItsPagesQuadsIsDrawnFromItsTexelsAndALargeOneAsItsColour) {
    host.stage().resize(400, 400);
    const auto atlas = Texture::fromPrepared(PreparedBitmap(page(), CANDIDATES), {});
    const auto sandwich = [&](double flatScale) {
        // Removes the former three pictures, so the count covers this sandwich alone.
        root.removeChildren();
        const auto below = root.add<Image>(atlas->region({20, 20, 18, 18}));
        below->setScale(4);
        const auto flat = root.add<Image>(atlas->region({10, 10, 4, 4}));
        flat->setPosition(10, 10);
        flat->setScale(flatScale);
        const auto above = root.add<Image>(atlas->region({20, 20, 18, 18}));
        above->setPosition(20, 20);
        above->setScale(4);
        const Bitmap frame = host.capture();
        // This pixel lies on the flat region but outside the picture above, which starts at 20.
        // Red is 0x26 + 0xE0 * 63 / 255, about 93 or 0x5D.
        EXPECT_THAT(frame.at(12, 12), IsColour(0xFF5D7C97)) << "teal over sand, at " << flatScale;
        return display.drawCalls();
    };
    // At scale 5 the region covers 20 pixels a side and joins its neighbours' call; at 40 it
    // covers 160 and is worth a call between theirs.
    EXPECT_EQ(sandwich(5), 1);
    EXPECT_EQ(sandwich(40), 3);
}

TEST_F(FlatDrawing, FlatColoursOfAnyPageShareOneCallAnOpaqueOneIsNotBlendedAndAnEmptyOneCostsNone) {
    addBlock(root, {0, 0, 50, 50}, 0x80FF0000);
    addBlock(root, {30, 30, 50, 50}, 0x8000FF00)->setRotation(0.3);
    addBlock(root, {60, 0, 50, 50}, 0x400000FF);
    addBlock(root, {0, 60, 50, 50}, 0);
    Bitmap frame = host.capture();
    // Position, rotation and colour do not split the call, and the wholly transparent block adds
    // none.
    EXPECT_EQ(display.drawCalls(), 1);
    EXPECT_THAT(frame.at(10, 10), IsColour(0xFF800000));
    EXPECT_THAT(frame.at(100, 10), IsColour(0xFF000040));
    EXPECT_THAT(frame.at(10, 100), IsColour(BLACK));

    addBlock(root, {90, 90, 30, 30}, 0xFF336699);
    frame = host.capture();
    // The opaque block needs no blending, a different state from the others', hence the second
    // call.
    EXPECT_EQ(display.drawCalls(), 2);
    EXPECT_THAT(frame.at(100, 100), IsColour(0xFF336699));
}

} // namespace
} // namespace platform::gpu
