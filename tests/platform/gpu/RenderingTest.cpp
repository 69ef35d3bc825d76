/*
 * Draws small scenes through the GPU renderer and compares captured pixels, draw calls and texture
 * bytes with values worked out by hand or with a second, simpler rendering. Most tests build a
 * tree under the scene's root, capture a frame, change one thing and capture again, so the order
 * of changes and captures matters. The half-size tests make scenes of their own and draw twice,
 * because the first frame decides what the next one reads. Pixels in bitmaps are premultiplied,
 * while block colours and tints are given straight.
 */
#include "platform/core/Random.hpp"
#include "platform/gpu/Canvas.hpp"
#include "platform/gpu/Device.hpp"
#include "platform/gpu/Filters.hpp"
#include "platform/gpu/OpacityMap.hpp"
#include "platform/gpu/PreparedBitmap.hpp"
#include "platform/gpu/QuadBatch.hpp"
#include "platform/gpu/RenderTexture.hpp"
#include "platform/gpu/TextureAtlas.hpp"
#include "tests/support/GpuScene.hpp"

#include <numbers>

namespace platform::gpu {
namespace {

using namespace test;

constexpr Pixel OPAQUE_WHITE = 0xFFFFFFFF;

/// 20 texels a side: red and green above, blue and white below.
Bitmap quarters() {
    // The white fill is what remains as the lower right quarter after the three pastes.
    Bitmap bitmap(20, 20, OPAQUE_WHITE);
    bitmap.paste(Bitmap(10, 10, RED), 0, 0);
    bitmap.paste(Bitmap(10, 10, GREEN), 10, 0);
    bitmap.paste(Bitmap(10, 10, BLUE), 0, 10);
    return bitmap;
}

struct Rendering : testing::Test, GpuScene {};

TEST_F(Rendering, LaterChildrenCoverEarlierOnesAndAlphaMultipliesDownTheTree) {
    const auto red = addBlock(root, {0, 0, 60, 60}, RED);
    addBlock(root, {40, 0, 60, 60}, GREEN);
    const auto group = root.add<Sprite>();
    addBlock(*group, {0, 50, 100, 50}, BLUE)->setAlpha(0.5);
    group->setAlpha(0.5);
    addBlock(root, {0, 0, 10, 10}, 0x80FFFFFF);
    // Were it drawn, this last block would turn the whole frame white.
    addBlock(root, {0, 0, 100, 100}, OPAQUE_WHITE)->setVisible(false);

    const Bitmap frame = host.capture();
    EXPECT_THAT(frame.at(50, 20), IsColour(GREEN));
    // The two alphas of 0.5 leave a quarter of blue over red: 255 * 0.75 is 0xBF and 255 * 0.25 is
    // 0x40.
    EXPECT_THAT(frame.at(20, 55), IsColour(0xFFBF0040));
    EXPECT_THAT(frame.at(5, 5), IsColour(0xFFFF8080));

    // Adding a child that is already there moves it to the top, so red now wins where the two
    // blocks overlap, from x = 40 to 60.
    root.addChild(red);
    EXPECT_THAT(host.capture().at(50, 20), IsColour(RED));
}

TEST_F(Rendering, ImagesTurnAboutTheirPivotAndTakeTintAndTextureCoordinates) {
    // At scale 0.5 the 20 texels span 40 units, so the centred image covers 30 to 70 and the point
    // (40, 40) lies in its upper left quarter.
    const auto image = root.add<Image>(Texture::fromBitmap(quarters(), {.scale = 0.5}));
    image->centrePivot();
    image->setPosition(50, 50);
    EXPECT_THAT(host.capture().at(40, 40), IsColour(RED));

    image->setRotation(std::numbers::pi / 2);
    // With y pointing down, a positive quarter turn is clockwise and brings the lower left quarter
    // to the upper left.
    EXPECT_THAT(host.capture().at(40, 40), IsColour(BLUE));

    image->setRotation(0);
    image->setScaleX(-1);
    EXPECT_THAT(host.capture().at(40, 40), IsColour(GREEN));

    // Corners 0 and 1 are the upper ones. Moving them to 0.6 makes the image show only the lower
    // part of the page, and as it is still mirrored, (40, 40) reads white, which the tint turns
    // into exactly its own colour.
    image->setTexCoords(0, {0, 0.6});
    image->setTexCoords(1, {1, 0.6});
    image->setColour(0x804020);
    EXPECT_THAT(host.capture().at(40, 40), IsColour(0xFF804020));
}

TEST_F(Rendering, ATrimmedRegionOfAHalfSizePageLandsInItsFrame) {
    auto atlas = TextureAtlas::fromXml(R"(<atlas><region name="a" x="24" y="4" width="12" height="12"
        frameWidth="50" frameHeight="60" trimX="10" trimY="20" trimWidth="30" trimHeight="20"/></atlas>)");
    // Region coordinates are in units, not texels: at scale 0.5, x from 24 to 36 and y from 4 to
    // 16 are texels 12 to 18 and 2 to 8, all within the green quarter.
    atlas->setTexture(Texture::fromBitmap(quarters(), {.scale = 0.5}));
    const auto image = root.add<Image>(atlas->getTexture("a"));
    // The bounds are those of the untrimmed frame, though only the trimmed part, 30 by 20 at (10,
    // 20), has any texels to show.
    EXPECT_EQ(image->bounds(), (Rect{0, 0, 50, 60}));

    Bitmap expected(100, 100, BLACK);
    expected.paste(Bitmap(30, 20, GREEN), 10, 20);
    EXPECT_EQ(host.capture(), expected);

    // Taken before either dispose call, so the final difference shows that the page's 1600 bytes
    // are released once and that the region adds nothing to them.
    const std::size_t bytes = Texture::totalBytes();
    image->texture()->dispose();
    EXPECT_EQ(host.capture(), expected) << "a region does not own the page";
    atlas->texture()->dispose();
    EXPECT_EQ(host.capture(), Bitmap(100, 100, BLACK));
    EXPECT_EQ(bytes - Texture::totalBytes(), 20 * 20 * 4);
}

TEST_F(Rendering, QuadsOfOnePageShareADrawCallAcrossObjectsAndOffStageOnesCostNone) {
    const auto page = Texture::fromBitmap(quarters());
    const auto batch = root.add<QuadBatch>();
    batch->addQuad(page->region({2, 2, 6, 6}), Matrix::translation(10, 10));
    // This block uses another texture and sits between two users of the page. If it were not
    // dropped for lying outside the stage, it would split the draw call.
    addBlock(root, {200, 0, 10, 10}, RED);
    root.add<Sprite>()->add<Image>(page->region({12, 2, 6, 6}))->setAlpha(0.5);
    QuadBatch inner;
    inner.addImage(Image(page->region({2, 12, 6, 6})), Matrix::translation(5, 5));
    inner.setPosition(50, 50);
    // The inner batch's own position counts too: 50 + 5 puts its quad at 55 to 61, around the
    // point (58, 58).
    batch->addQuadBatch(inner);

    const Bitmap frame = host.capture();
    EXPECT_EQ(display.drawCalls(), 1);
    EXPECT_THAT(frame.at(13, 13), IsColour(RED));
    EXPECT_THAT(frame.at(3, 3), IsColour(0xFF008000));
    EXPECT_THAT(frame.at(58, 58), IsColour(BLUE));

    // All quads but the last pile up at x = 0, so the pixel at (85, 85) is red only if the very
    // last quad is still drawn, and in its right place.
    for (int quad = 0; quad < 20000; ++quad) {
        batch->addQuad(page, Matrix::translation(quad == 19999 ? 80 : 0, 80));
    }
    EXPECT_THAT(host.capture().at(85, 85), IsColour(RED)) << "more quads than one call takes";
}

TEST_F(Rendering, OnSoftwareGLTintedQuadsKeepToACallOfTheirOwn) {
    if (!Device::current()->isSoftware()) {
        GTEST_SKIP() << "only software GL draws untinted quads faster";
    }
    // The enlarged stage is covered exactly by the backdrop, 20 texels at scale 20, whose lower
    // left quarter puts blue behind the tinted quad.
    host.stage().resize(400, 400);
    const auto backdrop = root.add<Image>(Texture::fromBitmap(quarters()));
    backdrop->setScale(20);
    const auto page = Texture::fromBitmap(quarters());
    const auto tinted = root.add<Image>(page->region({2, 2, 6, 6}));
    tinted->setPosition(40, 240);
    tinted->setAlpha(0.5);
    root.add<Image>(page->region({12, 12, 6, 6}))->setPosition(60, 240);

    Bitmap frame = host.capture();
    EXPECT_EQ(display.drawCalls(), 3) << "the backdrop, then the page's untinted quad and its tinted one apart";
    EXPECT_THAT(frame.at(43, 243), IsColour(0xFF80007F)) << "half red over the backdrop's blue, a tint for the call";
    EXPECT_THAT(frame.at(63, 243), IsColour(OPAQUE_WHITE));

    // In tree order this quad comes after the untinted one, which itself follows the first tinted
    // one. Two calls for the three are possible only because quads that do not overlap may be
    // drawn out of order.
    const auto darkened = root.add<Image>(page->region({12, 12, 6, 6}));
    darkened->setPosition(80, 240);
    darkened->setColour(0x804020);
    frame = host.capture();
    EXPECT_EQ(display.drawCalls(), 3) << "tints that differ share a call";
    EXPECT_THAT(frame.at(43, 243), IsColour(0xFF80007F));
    EXPECT_THAT(frame.at(83, 243), IsColour(0xFF804020));
}

TEST_F(Rendering, LeavingOutHiddenPartsAndReorderingChangeNoPicture) {
    constexpr int SIDE = 400;
    // The textures differ in what they can hide: one opaque, one translucent, one opaque but for a
    // clear hole of 3 by 3 texels, and a region of that last one.
    std::vector<TexturePtr> textures{Texture::fromBitmap(quarters()), Texture::fromColour(0x80402010, 20, 20)};
    Bitmap window(20, 20, BLUE);
    window.paste(Bitmap(3, 3), 12, 5);
    textures.push_back(Texture::fromBitmap(window));
    textures.push_back(textures.back()->region({1, 9, 18, 10}));

    // The fixed seed makes every run draw the same scenes, so a failing scene number can be looked
    // at again.
    RandomStream random(1);
    for (int scene = 0; scene < 20; ++scene) {
        RenderTexture together(SIDE, SIDE);
        RenderTexture oneByOne(SIDE, SIDE);
        Sprite all;
        for (int index = 0; index < 60; ++index) {
            // Mixes the textures without using up random numbers: index 10 gives 70 % 11 = 4, and
            // 4 % 4 = 0 picks the first.
            const auto image = all.add<Image>(textures[index * 7 % 11 % textures.size()]);
            image->setPosition(random.between(-50, SIDE), random.between(-50, SIDE));
            // Every fifth image may be up to 360 pixels a side, mirrored if the scale is negative,
            // and so hides much of what was added before it.
            image->setScale(index % 5 == 0 ? random.between(-18, 18) : random.between(1, 4));
            image->setRotation(index % 3 == 0 ? index : 0);
            image->setAlpha(index % 7 == 0 ? 0.5 : 1);
            // The reference is drawn image by image in tree order, which leaves nothing to skip or
            // reorder. The image must be fully set up by now, and its matrix and alpha are passed
            // along because draw() takes them from its arguments.
            oneByOne.draw(*image, image->transformationMatrix(), image->alpha());
        }
        together.draw(all, Matrix{}, 1);

        const Bitmap expected = oneByOne.toBitmap();
        const Bitmap frame = together.toBitmap();
        int differing = 0;
        for (int at = 0; at < SIDE * SIDE; ++at) {
            // The driver's fast and slow paths round differently.
            const auto differs = [&](int shift) {
                return std::abs(static_cast<int>(frame.pixels()[at] >> shift & 0xFFU) -
                                static_cast<int>(expected.pixels()[at] >> shift & 0xFFU)) > 12;
            };
            // A pixel counts once, however many of its four channels are off.
            differing += differs(0) || differs(8) || differs(16) || differs(24) ? 1 : 0;
        }
        // A turned quad that is cut to what shows of it may gain or lose a pixel where a cut crosses its edge.
        EXPECT_LE(differing, 3) << "scene " << scene;
    }
}

TEST_F(Rendering, AnUnblendedBackdropKeepsItsTranslucentParts) {
    host.stage().resize(400, 400);
    display.setBackgroundColour(0x0000FF);
    // Bitmaps hold premultiplied colour, so the translucent red must be converted before it fills
    // the picture.
    Bitmap picture(380, 380, premultiply(0x80FF0000));
    picture.paste(Bitmap(340, 340, GREEN), 20, 20);
    const auto image = root.add<Image>(Texture::fromBitmap(picture));
    // The fractional position puts the borders of the opaque part between pixels, at 30.3 and
    // 29.6, where they are hardest to keep free of seams.
    image->setPosition(10.3, 9.6);
    // Without an opaque part the picture would be blended as a whole and the rest of the test
    // would prove nothing.
    ASSERT_FALSE(image->texture()->opaqueCore().isEmpty());

    const Bitmap frame = host.capture();
    // One call for the opaque middle, drawn without blending, and one for the translucent border
    // around it.
    EXPECT_EQ(display.drawCalls(), 2);
    for (int y = 12; y < 388; ++y) {
        for (int x = 12; x < 388; ++x) {
            // The distance to the nearest edge of the stage. The green begins at about 30, so the
            // pixels from 28 to 32, where the two colours may mix, are left out.
            const int depth = std::min({x, y, 399 - x, 399 - y});
            if (depth < 28 || depth > 32) {
                ASSERT_THAT(frame.at(x, y), IsColour(depth < 28 ? 0xFF80007F : GREEN)) << x << ',' << y;
            }
        }
    }
}

TEST_F(Rendering, AMostlyEmptyPictureLooksTheSameWithoutItsEmptyParts) {
    host.stage().resize(400, 400);
    display.setBackgroundColour(0x206040);
    // Shapes that cross the borders of the blocks in which emptiness is known, and a lone texel at the end of one.
    Bitmap sparse(256, 256);
    sparse.paste(Bitmap(20, 20, RED), 200, 22);
    sparse.paste(Bitmap(30, 30, premultiply(0x800000FF)), 20, 180);
    sparse.paste(Bitmap(1, 1, OPAQUE_WHITE), 127, 127);
    // The same, but for a faint texel in every block, so that nothing of it is empty.
    Bitmap everywhere = sparse;
    for (int y = 0; y < sparse.height(); y += OpacityMap::BLOCK) {
        for (int x = 0; x < sparse.width(); x += OpacityMap::BLOCK) {
            // Only clear texels are replaced, so that the shapes stay the same in both pictures.
            if (everywhere.at(x, y) == 0) {
                everywhere.at(x, y) = 0x01000000;
            }
        }
    }
    const TexturePtr sparseTexture = Texture::fromBitmap(sparse);
    const TexturePtr fullTexture = Texture::fromBitmap(everywhere);
    const auto image = root.add<Image>(sparseTexture);

    struct Placing {
        Rect texels;
        Point at;
        Point scale;
    };
    const Rect whole{0, 0, 256, 256};
    // The cases cover both mirrorings and two regions stretched over most of the stage. The last
    // shows 16 texels around the lone one at (127, 127), magnified to some 395 pixels.
    for (const Placing& placing :
         {Placing{whole, {10.4, 20}, {1.5, 1.4}}, Placing{whole, {390, 5}, {-1.3, 1.5}},
          Placing{whole, {30, 395}, {1.1, -1.45}}, Placing{{190, 12, 40, 40}, {0, 0}, {9, 9.5}},
          Placing{{120, 120, 16, 16}, {-3, 7}, {24.7, 23.3}}}) {
        Bitmap frames[2];
        for (int which = 0; which < 2; ++which) {
            image->setTexture((which == 0 ? sparseTexture : fullTexture)->region(placing.texels));
            image->setPosition(placing.at.x, placing.at.y);
            image->setScaleX(placing.scale.x);
            image->setScaleY(placing.scale.y);
            frames[which] = host.capture();
        }
        int worst = 0;
        for (std::size_t at = 0; at < frames[0].pixels().size(); ++at) {
            // Alpha is left out; only the colours that end up on the stage are compared.
            for (const unsigned shift : {0U, 8U, 16U}) {
                worst = std::max(worst, std::abs(static_cast<int>(frames[0].pixels()[at] >> shift & 0xFFU) -
                                                 static_cast<int>(frames[1].pixels()[at] >> shift & 0xFFU)));
            }
        }
        // The faint texels add at most a step or two.
        EXPECT_LE(worst, 2) << placing.at.x << ',' << placing.at.y;
    }
}

TEST_F(Rendering, TheViewportAndClipRectanglesCutTheTreeButNotTheOverlay) {
    // The viewport cuts the tree without moving it: what stood at x = 0 is still there, but is
    // seen only from 20 to 80.
    display.setViewport(Rect{20, 0, 60, 100});
    addBlock(root, {0, 0, 100, 30}, RED);
    const auto clipped = root.add<Sprite>();
    clipped->setScale(2);
    // The clip rectangle is in the sprite's own coordinates, so scale 2 makes it 50 by 20 at (0,
    // 40). The viewport then takes its first 20 columns, which leaves the 30 by 20 expected below.
    clipped->setClipRect(Rect{0, 20, 25, 10});
    addBlock(*clipped, {0, 0, 100, 100}, GREEN);
    addBlock(root, {0, 90, 100, 10}, BLUE);
    display.setOverlay(Bitmap(30, 5, OPAQUE_WHITE), {0, 5});

    Bitmap expected(100, 100, BLACK);
    expected.paste(Bitmap(60, 30, RED), 20, 0);
    expected.paste(Bitmap(30, 20, GREEN), 20, 40);
    expected.paste(Bitmap(60, 10, BLUE), 20, 90);
    expected.paste(Bitmap(30, 5, OPAQUE_WHITE), 0, 5);
    EXPECT_EQ(host.capture(), expected);
}

TEST_F(Rendering, ACanvasMaskShowsTheUnionOfItsShapesAndIsNotDrawnItself) {
    const auto backdrop = addBlock(root, {0, 0, 100, 100}, BLUE);
    const auto screen = root.add<Sprite>();
    // The mask is placed by its own parent, not by the masked sprite. Were this shift applied to
    // it as well, its shapes would land 10 pixels further left.
    screen->setX(-10);
    addBlock(*screen, {10, 0, 100, 100}, 0x80FF0000);
    const auto shape = root.add<Canvas>();
    shape->drawCircle({0, 0}, 10);
    shape->drawPolygon(std::array{Point{0, 0}, Point{-10, 30}, Point{10, 30}});
    shape->setPosition(50, 30);
    // On the stage this makes a circle of radius 20 about (50, 30) and a triangle from there down
    // to a base between x = 30 and 70 at y = 90.
    shape->setScale(2);
    screen->setMask(shape);

    const Bitmap overBackdrop = host.capture();
    backdrop->setVisible(false);
    display.setBackgroundColour(0x0000FF);
    // The blue behind comes once from an object and once from the background colour, and the
    // masked result has to be the same.
    for (const Bitmap& frame : {overBackdrop, host.capture()}) {
        // These points lie in the circle alone, in both shapes and in the triangle alone. The
        // middle one shows that an overlap neither cancels out nor blends twice.
        for (const Point inside : {Point{67, 30}, Point{50, 42}, Point{50, 85}}) {
            EXPECT_THAT(frame.at(inside.x, inside.y), IsColour(0xFF80007F));
        }
        // Inside the square around the circle but 24 from its centre, so a mask that used mere
        // bounds would fail here.
        EXPECT_THAT(frame.at(67, 13), IsColour(BLUE));
        EXPECT_THAT(frame.at(95, 50), IsColour(BLUE));
    }
    // Hit points are in the sprite's coordinates, 10 to the right of the stage's: (60, 85) is
    // stage point (50, 85), inside the triangle.
    EXPECT_NE(screen->hitTest({60, 85}), nullptr);
    EXPECT_EQ(screen->hitTest({77, 13}), nullptr);

    screen->setMask(nullptr);
    const Bitmap unmasked = host.capture();
    EXPECT_THAT(unmasked.at(67, 13), IsColour(0xFF80007F));
    // No longer a mask, the canvas is drawn like any other child, in white.
    EXPECT_THAT(unmasked.at(50, 30), IsColour(OPAQUE_WHITE));
}

TEST_F(Rendering, BrightnessAddsUpAndLeavesAlphaAndNeighboursAlone) {
    const auto filter = std::make_shared<ColourMatrixFilter>();
    addBlock(root, {0, 0, 10, 10}, 0xFF400000)->setFilter(filter);
    addBlock(root, {10, 0, 10, 10}, 0x80000000)->setFilter(filter);
    addBlock(root, {20, 0, 10, 10}, RED);
    // Both blocks share the filter and already wear it, so these later changes must reach both.
    // The steps sum to +0.5 before any pixel is clamped: 0x40 + 0x80 is 0xC0, whereas clamping
    // after the first step would end near 0x7F.
    filter->adjustBrightness(1);
    filter->adjustBrightness(-0.5);

    const Bitmap frame = host.capture();
    EXPECT_THAT(frame.at(5, 5), IsColour(0xFFC08080));
    // Black at half alpha is brightened to 0x80 and then still covers only half of the black
    // background, hence 0x40.
    EXPECT_THAT(frame.at(15, 5), IsColour(0xFF404040));
    EXPECT_THAT(frame.at(25, 5), IsColour(RED));
}

TEST_F(Rendering, AGlowSurroundsTheObjectAndLeavesNoTrail) {
    const auto block = addBlock(root, {10, 10, 20, 20}, RED);
    block->setFilter(std::make_shared<GlowFilter>(0x00FF00, 4, 1));
    // Draws the glow at the old place first, so that anything left over from this frame would show
    // up in the next.
    host.draw();
    block->setPosition(40, 30);

    const Bitmap frame = host.capture();
    EXPECT_THAT(frame.at(50, 40), IsColour(RED));
    // The block now covers 40 to 60 by 30 to 50, so these points lie just outside its four sides.
    for (const Point rim : {Point{38, 40}, Point{61, 40}, Point{50, 28}, Point{50, 51}}) {
        EXPECT_THAT(frame.at(rim.x, rim.y), IsColour(GREEN));
    }
    // Two pixels right of where the block used to end, which the glow covered in the frame before.
    EXPECT_THAT(frame.at(32, 22), IsColour(BLACK));
    EXPECT_THAT(frame.at(50, 60), IsColour(BLACK));
}

TEST_F(Rendering, ARenderTextureKeepsWhatIsDrawnUprightUntilCleared) {
    const auto target = std::make_shared<RenderTexture>(60, 60);
    Image picture(Texture::fromBitmap(quarters()));
    // The matrix given to draw() replaces the picture's own position. If this one counted, nothing
    // would land on the 60 by 60 target.
    picture.setPosition(500, 500);
    target->draw(picture, Matrix::translation(10, 0));
    target->draw(picture, Matrix::translation(40, 40), 0.5);

    const Bitmap texels = target->toBitmap();
    EXPECT_THAT(texels.at(15, 5), IsColour(RED));
    // Blue at half alpha over clear texels, premultiplied: alpha and blue are both 0x80.
    EXPECT_THAT(texels.at(45, 55), IsColour(0x80000080));
    EXPECT_EQ(texels.at(5, 55), 0);

    root.add<Image>(target);
    EXPECT_THAT(host.capture().at(15, 15), IsColour(BLUE));
    // The image on the stage shows the target itself, so clearing it empties the next frame
    // without any change to the tree.
    target->clear();
    EXPECT_EQ(host.capture(), Bitmap(100, 100, BLACK));
}

TEST(HalfSize, EachPixelIsTheMeanOfTheTwoByTwoItStandsForAndAnOddEdgeCountsTwice) {
    Bitmap picture(3, 3);
    picture.at(0, 0) = 0xFF000000;
    picture.at(1, 0) = 0xFF000004;
    picture.at(0, 1) = 0x80808080;
    picture.at(1, 1) = 0x00000000;
    picture.at(2, 0) = 0x40FF0000;
    picture.at(2, 2) = 0xFFFFFFFF;
    const Bitmap half = picture.halved();
    ASSERT_EQ(half.width(), 2);
    ASSERT_EQ(half.height(), 2);
    // Alpha is (255 + 255 + 128 + 0) / 4 = 159.5, rounded up to 0xA0; blue is (0 + 4 + 128 + 0) /
    // 4 = 33, or 0x21.
    EXPECT_EQ(half.at(0, 0), 0xA0202021) << "rounded to the nearest";
    EXPECT_EQ(half.at(1, 0), 0x20800000) << "the last column counts twice, and the row below";
    EXPECT_EQ(half.at(1, 1), 0xFFFFFFFF);
    EXPECT_TRUE(Bitmap().halved().isEmpty());
}

/// Red on the left, as far as column `redColumns`, and clear on the right.
Bitmap redOnTheLeft(int side, int redColumns) {
    Bitmap picture(side, side);
    picture.paste(Bitmap(redColumns, side, RED), 0, 0);
    return picture;
}

TEST(HalfSize, APictureDrawnFarSmallerThanItsTexelsReadsACopyUploadedOnlyNow) {
    struct Case {
        double scale;
        double rotation;
        bool readsHalf;
    };
    // Half size is the limit for an upright picture, and at 0.5 the copy is already used. A turned
    // one at the same scale keeps the whole picture, but not at 0.3.
    for (const auto& [scale, rotation, readsHalf] :
         {Case{1, 0, false}, Case{0.6, 0, false}, Case{0.5, 0, true}, Case{0.05, 0, true}, Case{0.5, 0.3, false},
          Case{0.3, 0.3, true}}) {
        // A scene and texture for each case keep the choice made in one case from reaching the
        // next.
        GpuScene scene(300, 300);
        const auto texture = Texture::fromPrepared(PreparedBitmap(redOnTheLeft(1024, 512)), {});
        const auto image = scene.root.add<Image>(texture);
        image->setScale(scale);
        image->setRotation(rotation);
        image->setPosition(20, 20);
        const std::size_t before = Texture::totalBytes();
        static_cast<void>(scene.host.capture()); // decides for the frames after it
        EXPECT_EQ(Texture::totalBytes(), before) << scale;
        const Bitmap frame = scene.host.capture();
        // The copy adds to the whole picture instead of replacing it: 512 * 512 texels of 4 bytes.
        EXPECT_EQ(Texture::totalBytes() - before, readsHalf ? sizeof(Pixel) * 512 * 512 : 0) << scale;
        // Only an upright picture that fits the frame can be sampled, here the one at 0.05: 51
        // pixels wide, it is probed at x = 32, in the red half, and at x = 58, in the clear one.
        if (const auto shown = static_cast<int>(1024 * scale); rotation == 0 && 20 + shown < frame.width()) {
            EXPECT_THAT(frame.at(20 + (shown / 4), 20 + (shown / 2)), IsColour(RED)) << scale;
            EXPECT_THAT(frame.at(20 + (shown * 3 / 4), 20 + (shown / 2)), IsColour(BLACK)) << scale;
        }
    }
}

TEST(HalfSize, AllQuadsOfAPageReadTheSameCopyTheOneThatNoneOfThemFindsTooCoarse) {
    GpuScene scene(300, 300);
    const auto texture = Texture::fromPrepared(PreparedBitmap(redOnTheLeft(1024, 512)), {});
    const auto small = scene.root.add<Image>(texture);
    const auto large = scene.root.add<Image>(texture);
    large->setPosition(10, 10);
    // A region of a few texels, stretched far, has no say.
    const auto speck = scene.root.add<Image>(texture->region({510, 0, 4, 4}));
    speck->setScale(20);
    const auto drawCallsAt = [&](double smallScale, double largeScale) {
        small->setScale(smallScale);
        large->setScale(largeScale);
        // The first frame settles which copy is read, and the second is drawn with it; drawCalls()
        // then tells of the second.
        for (int frame = 0; frame < 2; ++frame) {
            static_cast<void>(scene.host.capture());
        }
        return scene.display.drawCalls();
    };
    const std::size_t before = Texture::totalBytes();
    const int whole = drawCallsAt(0.6, 0.6);
    EXPECT_EQ(drawCallsAt(0.25, 0.6), whole) << "one of them would be magnified by the half-size copy";
    EXPECT_EQ(Texture::totalBytes(), before);
    EXPECT_EQ(drawCallsAt(0.25, 0.5), whole);
    // One copy serves both images, so its bytes are counted once.
    EXPECT_EQ(Texture::totalBytes() - before, sizeof(Pixel) * 512 * 512);
}

TEST(HalfSize, AQuarterSizeVariantOrASmallPictureHasNoCopy) {
    EXPECT_TRUE(PreparedBitmap(redOnTheLeft(1024, 512), {}, false).halfSize.isEmpty());
    EXPECT_TRUE(PreparedBitmap(redOnTheLeft(200, 100)).halfSize.isEmpty());
    EXPECT_EQ(PreparedBitmap(redOnTheLeft(1024, 512)).halfSize.width(), 512);
}

TEST(HalfSize, AHalfSizeCopyHidesOnlyWhatItsOwnOpaqueTexelsCover) {
    GpuScene scene(200, 200);
    scene.display.setBackgroundColour(0x0000FF);
    // The opaque part is found in cells, here of 11 texels, and so it ends at the red edge. Half-size texel 137 stands
    // for the last red texel and the first clear one, and pixel 137 reads a quarter of it, though it lies inside the
    // opaque part of the whole picture.
    constexpr int SIDE = 528;
    constexpr int RED_COLUMNS = 275;
    const auto texture = Texture::fromPrepared(PreparedBitmap(redOnTheLeft(SIDE, RED_COLUMNS)), {});
    // The opaque part is a fraction of the width and ends half a texel inside the last red column,
    // so that filtering at its border never reaches a clear texel.
    EXPECT_DOUBLE_EQ(texture->opaqueCore().right(), (RED_COLUMNS - 0.5) / SIDE);
    EXPECT_LT(texture->opaqueCore(true).right(), texture->opaqueCore().right());
    const auto image = scene.root.add<Image>(texture);
    image->setScale(0.5);
    // With this shift, pixel 137 mixes three quarters of half-size texel 136 with a quarter of
    // 137, which is half clear. That covers 0.75 + 0.125 = 0.875 of it: red near 223 and blue near
    // 32, while drawing it unblended would lose the blue.
    image->setX(0.75);

    static_cast<void>(scene.host.capture()); // decides for the frames after it
    const Bitmap frame = scene.host.capture();
    const Pixel edge = frame.at(137, 100);
    EXPECT_GT(edge >> 16 & 0xFFU, 200U) << std::hex << edge;
    EXPECT_GT(edge & 0xFFU, 16U) << std::hex << edge << ": blended with the blue behind";
    EXPECT_THAT(frame.at(100, 100), IsColour(RED));
    EXPECT_THAT(frame.at(150, 100), IsColour(BLUE));
}

TEST(TextureLifetime, OneMadeBeforeTheDisplayIsDrawnAndMayOutliveIt) {
    // Declared before the scene and hence destroyed after it, so both ends of the texture's life
    // lie outside the display's.
    const auto texture = Texture::fromBitmap(quarters(), {.mipMaps = true});
    GpuScene scene;
    scene.root.add<Image>(texture);
    EXPECT_THAT(scene.host.capture().at(5, 5), IsColour(RED));
}

} // namespace
} // namespace platform::gpu
