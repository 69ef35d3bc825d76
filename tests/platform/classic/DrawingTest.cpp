/*
 * Checks the software renderer pixel by pixel. drawn() paints an object into a fresh transparent
 * bitmap, and the expected colours and bounds are worked out by hand. Raster keeps its picture
 * between updates, so its test compares that picture with such a fresh drawing after a series of
 * changes.
 */
#include "platform/classic/Drawing.hpp"

#include "platform/classic/BitmapObject.hpp"
#include "platform/classic/Raster.hpp"
#include "platform/classic/TextField.hpp"
#include "tests/support/ClassicShapes.hpp"

#include <gtest/gtest.h>

namespace platform::classic {
namespace {

using test::box;

constexpr Pixel RED = 0xFFFF0000;
constexpr Pixel BLUE = 0xFF0000FF;

Bitmap drawn(const DisplayObject& object, int side = 40, const Matrix& matrix = {}) {
    Bitmap bitmap(side, side);
    draw(bitmap, object, matrix);
    return bitmap;
}

TEST(Drawing, ChildrenLieInOrderUnderTheirMatrices) {
    Container root;
    root.addChild(box({0, 0, 20, 20}));
    const auto turned = box({0, 0, 10, 2}, 0x0000FF);
    turned->setPosition({15, 5});
    turned->setScale(2);
    turned->setRotation(90);
    root.addChild(turned);
    root.add<Shape>()->graphics().beginFill(0x00FF00).drawRect({0, 0, 40, 40});
    root.childAt(2)->setVisible(false);

    // The blue box becomes 20 by 4, and the turn lays it over x 11 to 15 and y 5 to 25. The hidden
    // green shape adds nothing to the bounds.
    const Bitmap bitmap = drawn(root);
    EXPECT_EQ(bitmap.at(10, 10), RED);
    EXPECT_EQ(bitmap.at(11, 10), BLUE);
    EXPECT_EQ(visibleBounds(bitmap), (Rect{0, 0, 20, 25}));
}

TEST(Drawing, BoundsFollowCurvesAndLinesAndOverlapsCutHoles) {
    Shape arch;
    arch.graphics().lineStyle(4).moveTo({10, 30}).curveTo({20, -10}, {30, 30});
    // The curve's top is (30 + 2 * -10 + 30) / 4 = 10, and half the line width takes it to 8. The
    // control point at -10 does not count.
    EXPECT_NEAR(arch.bounds().y, 8, 1e-9);
    EXPECT_NEAR(arch.bounds().width, 24, 1e-9);
    EXPECT_EQ(visibleBounds(drawn(arch)), (Rect{8, 8, 24, 24}));

    Shape ring;
    // Where two circles of one fill overlap, the fill is cancelled, so the middle stays empty.
    ring.graphics().beginFill(0xFF0000).drawCircle({20, 20}, 18).drawCircle({20, 20}, 8);
    const Bitmap bitmap = drawn(ring);
    EXPECT_EQ(bitmap.at(20, 20), 0U);
    EXPECT_EQ(bitmap.at(20, 6), RED);
    EXPECT_EQ(bitmap.at(4, 4), 0U);
}

TEST(Drawing, ALayerFadesAsOneWhereNormalChildrenShowThrough) {
    Container root;
    const auto pair = root.add<Container>();
    pair->addChild(box({0, 0, 10, 10}));
    pair->addChild(box({0, 0, 10, 10}, 0x0000FF));
    pair->setAlpha(0.5);
    // Pixels are premultiplied. The children fade one by one, so red shows through: half of 0x80
    // is 0x40, and alpha comes to 0x80 + 0x40 = 0xC0. As a layer, blue hides red before the fade.
    EXPECT_EQ(drawn(root).at(5, 5), 0xC0400080);

    pair->setBlendMode(BlendMode::Layer);
    EXPECT_EQ(drawn(root).at(5, 5), 0x80000080);
}

TEST(Drawing, AChildsColourTransformComesBeforeItsParents) {
    Container root;
    const auto parent = root.add<Container>();
    parent->setColourTransform({.greenMultiplier = 0.5});
    parent->addChild(box({0, 0, 10, 10}));
    parent->childAt(0)->setColourTransform({.redMultiplier = 0, .greenOffset = 200});
    // Child first: green becomes 0 + 200, then the parent halves it to 100 = 0x64. The other way
    // round would leave 200.
    EXPECT_EQ(drawn(root).at(5, 5), 0xFF006400);
}

TEST(Drawing, FiltersReachHalfTheirBlurAtAnyScale) {
    const auto shape = box({8, 8, 4, 4});
    shape->setFilters({Filter::glow(0x0000FF, 1, 4, 4, 10)});
    const Bitmap glowing = drawn(*shape, 40, Matrix::scaling(2, 2));
    EXPECT_EQ(glowing.at(20, 20), RED);
    EXPECT_EQ(glowing.at(14, 20), BLUE);
    // Blur 4 reaches 2, which the scaling doubles to 4, so the box at 16 to 24 grows to 12 to 28.
    EXPECT_EQ(visibleBounds(glowing), (Rect{12, 12, 16, 16}));

    shape->setFilters({Filter::blur(2, 0)});
    const Bitmap blurred = drawn(*shape);
    // Blur 2 averages three pixels, so just outside the edge a third of 255 is left, 85 = 0x55.
    EXPECT_EQ(blurred.at(7, 9), 0x55550000U);
    EXPECT_EQ(visibleBounds(blurred), (Rect{7, 8, 6, 4}));
}

TEST(Drawing, ABitmapIsCopiedExactlyAndStretchesWithHardEdges) {
    Bitmap pixels(40, 40, 0x80402010);
    pixels.at(3, 7) = 0x01000100;
    EXPECT_EQ(drawn(BitmapObject(pixels)), pixels);
    EXPECT_EQ(drawn(BitmapObject(Bitmap(1, 1, RED)), 40, Matrix::scaling(40, 40)), Bitmap(40, 40, RED));
}

TEST(Drawing, TextWrapsAlignsAndScrollsInsideItsBox) {
    TextField field(200, 60, {.size = 40, .align = TextAlign::Right}, "I");
    const Rect letter = visibleBounds(drawn(field, 300));
    EXPECT_GT(letter.x, 170);

    field.appendText("\n\nseveral words that wrap");
    EXPECT_GT(field.numLines(), 3);
    // The box still shows its top, so the first letter is all that can be seen until the field
    // scrolls.
    EXPECT_NEAR(visibleBounds(drawn(field, 300)).bottom(), letter.bottom(), 1);
    field.scrollToEnd();
    EXPECT_GT(visibleBounds(drawn(field, 300)).width, 2 * letter.width);
}

TEST(Raster, StaysEqualToAFreshDrawingThroughEveryKindOfChange) {
    const auto root = std::make_shared<Container>();
    const auto backdrop = box({0, 0, 40, 40}, 0x00FF00);
    const auto group = std::make_shared<Container>();
    const auto red = box({2, 2, 10, 10});
    const auto blue = box({8, 8, 10, 10}, 0x0000FF);
    root->addChild(backdrop);
    root->addChild(group);
    group->addChild(red);
    group->addChild(blue);
    // The changes build on one another: the speck must be added before it is hidden, and hiding
    // the root has to stay last because the raster is expected to end empty. Adding `red` again
    // moves it above `blue`.
    const std::function<void()> changes[]{
        [&] { red->setX(3); },
        [&] { group->addChild(red); },
        [&] { group->setAlpha(0.5); },
        [&] { group->setBlendMode(BlendMode::Layer); },
        [&] {
            blue->graphics().beginFill(0xFFFFFF).drawRect({20, 20, 5, 5});
        },
        [&] { group->setFilters({Filter::blur(6, 6, 2)}); },
        [&] {
            root->addChild(box({17, 4, 2, 2}, 0, "speck"));
        },
        [&] { root->childByName("speck")->setVisible(false); },
        [&] { backdrop->removeFromParent(); },
        [&] { root->setX(-10); },
        [&] { root->setVisible(false); },
    };

    Raster raster;
    const Rect limit{0, 0, 40, 40};
    raster.update(*root, limit);
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        EXPECT_FALSE(raster.update(*root, limit));
        change();
        EXPECT_TRUE(raster.update(*root, limit));

        Bitmap shown(40, 40);
        shown.paste(raster.bitmap(), static_cast<int>(raster.position().x), static_cast<int>(raster.position().y));
        // The root's own matrix and visibility are supplied here, because drawn() starts from the
        // matrix it is given.
        EXPECT_TRUE(shown == (root->isVisible() ? drawn(*root, 40, root->matrix()) : Bitmap(40, 40)));
    }
    EXPECT_TRUE(raster.bitmap().isEmpty());
}

} // namespace
} // namespace platform::classic
