/*
 * Lays out text in a bitmap font and compares the exact bounds of its quads, then draws text in a
 * system font and measures the inked pixels, with tolerances.
 */
#include "platform/classic/Drawing.hpp"
#include "platform/gpu/BitmapFont.hpp"
#include "platform/gpu/RenderTexture.hpp"
#include "platform/gpu/TextField.hpp"
#include "tests/support/GpuScene.hpp"

namespace platform::gpu {
namespace {

constexpr std::string_view FONT = R"(<font><info size="10"/><common lineHeight="10"/>
    <chars><char id="65" x="0" y="0" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
           <char id="233" x="8" y="0" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/></chars>
    <kernings><kerning first="65" second="233" amount="-4"/></kernings></font>)";

TEST(Text, ABitmapFontIsKernedAlignedAndShrunkToFit) {
    BitmapFont::registerFont("Test", *BitmapFont::fromXml(Texture::fromBitmap(Bitmap(16, 8, test::RED)), FONT));
    TextField field(100, 40, "A?é", {.font = "Test", .size = 20, .autoScale = true});
    EXPECT_EQ(field.quadBatch().numQuads(), 2);
    // Size 20 doubles the font. Kerned, the advances make 10 - 4 + 10 = 16, so 32 units start at
    // 34, plus an offset of 2. The unknown character leaves no gap.
    EXPECT_EQ(field.quadBatch().localBounds(), (Rect{36, 14, 28, 16}));

    field.setText("AAAAAAAAAA");
    // Ten advances of 10 fill the width of 100 only at size 10.
    EXPECT_EQ(field.quadBatch().localBounds(), (Rect{1, 17, 98, 8}));
    EXPECT_FALSE(BitmapFont::fromXml(Texture::fromColour(test::RED), "<font/>"));
}

TEST(Text, ASystemFontIsDrawnInItsColourWhereItIsAligned) {
    const test::GpuScene scene;
    TextField field(150, 80, "HH", {.size = 28, .colour = 0x00FF00, .bold = true, .vertical = Align::Start});
    RenderTexture target(150, 80);
    target.draw(field, Matrix{});

    const Bitmap picture = target.toBitmap();
    const Rect inked = classic::visibleBounds(picture);
    EXPECT_NEAR(inked.centre().x, 75, 2);
    EXPECT_NEAR(inked.height, 21, 4);
    // Centred vertically, the text would reach below the middle at 40.
    EXPECT_LT(inked.bottom(), 36);
    EXPECT_THAT(picture.pixels(), testing::Contains(test::IsColour(test::GREEN)));
}

} // namespace
} // namespace platform::gpu
